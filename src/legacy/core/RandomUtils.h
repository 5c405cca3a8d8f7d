#pragma once

#include "engine/core/Random.h"
#include "foundation/services/BigDouble.h"

#include <functional>
#include <stdexcept>
#include <vector>

/// Chance rolls and weighted picks from the engine's uniform random value in [0, 1].
namespace RandomUtils {

/// True when the chance is greater than the random value.
bool Roll(const Quillmore::Numerics::BigDouble& chance);
/// True when the random value is below the chance.
bool Roll(float chance);

/// Each element owns the closed interval of its weight on a running sum; a draw in [0, total] picks the first
/// element whose interval holds it, so a boundary goes to the lower index. The first element when none holds it.
/// The draw is this share of the total weight, by default the engine's random value. Throws std::invalid_argument
/// for an empty list.
template <class T>
const T& GetRandomElementWithIntervals(const std::vector<T>& array, const std::function<float(const T&)>& weightGetter,
                                       float share = Engine::Random().Value())
{
    if (array.empty())
        throw std::invalid_argument("GetRandomElementWithIntervals needs at least one element");
    std::vector<float> sums{0};
    for (const T& element : array)
        sums.push_back(sums.back() + weightGetter(element));
    const float draw = share * sums.back();
    for (std::size_t i = 0; i < array.size(); ++i)
        if (draw >= sums[i] && draw <= sums[i + 1])
            return array[i];
    return array.front();
}

} // namespace RandomUtils
