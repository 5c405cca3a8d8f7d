#pragma once

#include "engine/core/Global.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quillmore {

/// Reuses arrays whose length is a power of two. It does not clear them: whoever returns one has cleared its slots.
template <class T>
class ArrayPool {
public:
    using Array = std::vector<T>;

    static constexpr int PoolsCount = 30;

    ArrayPool() = delete;

    /// Replaces the array with one of that length; throws std::out_of_range for a length that has no pool.
    static void Rent(Array& array, std::size_t length)
    {
        std::vector<Array>& free = GetPool(length);
        if (free.empty()) {
            array = Array(length);
            return;
        }
        array = std::move(free.back());
        free.pop_back();
    }

    /// Takes the array, and leaves an empty one.
    static void Return(Array& array)
    {
        std::vector<Array>& free = GetPool(array.size());
        free.push_back(std::exchange(array, {}));
    }

    /// Doubles the length, keeping the elements.
    static void Grow(Array& array)
    {
        Array larger;
        Rent(larger, array.size() * 2);
        std::ranges::transform(array, larger.begin(), [](T& element) { return std::exchange(element, {}); });
        Return(array);
        array = std::move(larger);
    }

    static void ClearCache() { Engine::Global<Pools>() = {}; }

private:
    using Pools = std::array<std::vector<Array>, PoolsCount>;

    static std::vector<Array>& GetPool(std::size_t length)
    {
        if (!std::has_single_bit(length))
            throw std::out_of_range("A pooled array's length is a power of two");
        return Engine::Global<Pools>().at(std::countr_zero(length));
    }
};

} // namespace Quillmore
