/*
 * Ranks candidates by sorting their indices, so the priorities stay untouched: {0.2, 0, 0.9} with
 * two places gives {2, 0}.
 */
#include "legacy/units/systems/AttackerSelection.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace Content::Scripts::Crowd {

std::span<const int> AttackerSelection::Select(std::span<const float> priorities, int maxAttackers)
{
    const auto count = priorities.size();
    // Twenty candidates grow the buffer from 16 to 32.
    if (count > cachedSortIndices.size())
        cachedSortIndices.resize(std::bit_ceil(count));
    const auto indices = std::span(cachedSortIndices).first(count);
    std::iota(indices.begin(), indices.end(), 0);
    std::ranges::sort(indices, [&](int a, int b) { return priorities[a] > priorities[b]; });

    chosen.clear();
    // A negative limit becomes 0 before the cast, which would otherwise make it huge.
    const auto places = std::min(count, static_cast<std::size_t>(std::max(maxAttackers, 0)));
    for (std::size_t place = 0; place < places; ++place)
        if (priorities[indices[place]] > 0)
            chosen.push_back(indices[place]);
    // The span views a member, so the next call overwrites it.
    return chosen;
}

} // namespace Content::Scripts::Crowd
