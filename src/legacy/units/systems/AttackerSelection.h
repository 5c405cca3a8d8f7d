#pragma once

#include <span>
#include <vector>

namespace Content::Scripts::Crowd {

/// Picks the candidates of highest priority, best first, through one index buffer that only grows, so that a
/// selection allocates nothing once the buffer is large enough.
class AttackerSelection {
public:
    /// The first length of the index buffer.
    static constexpr int ESTIMATED_CACHE_OF_STARTING_UNITS = 16;

    AttackerSelection() : cachedSortIndices(ESTIMATED_CACHE_OF_STARTING_UNITS) {}

    /// The indices of the best min(maxAttackers, count) candidates, best first, skipping those whose priority is 0 or
    /// less; a skipped place is not filled by a later candidate. Candidates of equal priority come in no set order.
    std::span<const int> Select(std::span<const float> priorities, int maxAttackers);
    /// The current length of the index buffer: a power of two once it has grown.
    int CacheSize() const { return static_cast<int>(cachedSortIndices.size()); }

private:
    std::vector<int> cachedSortIndices;
    std::vector<int> chosen;
};

} // namespace Content::Scripts::Crowd
