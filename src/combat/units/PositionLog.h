#pragma once

#include "foundation/Prelude.h"

#include <deque>
#include <string>

namespace Vardello {

/// One move of the player.
struct PosLog {
    /// Game time.
    float t = 0;
    std::string reason;
    Vec3 from{};
    Vec3 to{};
    /// Movement was blocked at the time.
    bool isLock = false;
};

/// The player's latest moves, for a developer who wonders what moved it.
class PositionLog {
public:
    /// About a minute of walking.
    static constexpr std::size_t Capacity = 4096;

    /// Drops the oldest entry when full.
    void Add(PosLog entry);
    const std::deque<PosLog>& Entries() const { return entries; }
    /// A heading, and a line for each entry.
    std::string ToText() const;

private:
    std::deque<PosLog> entries;
};

/// Quotes a text that holds a comma, a quote or a line break.
std::string EscapeCsv(std::string_view text);
/// "(1.00, 2.00, 3.00)".
std::string PositionText(Vec3 position);

} // namespace Vardello
