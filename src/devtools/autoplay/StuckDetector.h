#pragma once

#include "devtools/autoplay/AutoplayTuning.h"
#include "devtools/autoplay/Walker.h"

#include <optional>

namespace Vardello::Autoplay {

/// Notices when the bot keeps walking and the player gets nowhere.
class StuckDetector {
public:
    static constexpr int ConsecutiveStuckThreshold = 4;
    static constexpr float ConsecutiveStuckRadius = 1.5f;

    explicit StuckDetector(const AutoplayTuning& tuning) : tuning(tuning) {}

    /// Call each frame while the player should be getting somewhere; true at the moment when it proves stuck.
    bool Check(Vec3 position, Walker& walker);
    /// Counts from now, so that time spent standing on purpose is not taken for being stuck.
    void ResetTimer();
    /// Notes where the player got stuck; true when that has happened here too often in a row.
    bool IsTrappedAt(Vec3 position);
    void ForgetTrap() { consecutiveStuckAtSameSpot = 0; }

private:
    const AutoplayTuning& tuning;
    float stuckTimer = 0;
    float lastStuckCheckTime = 0;
    Vec3 lastStuckPos;
    std::optional<Vec3> lastStuckReportPos;
    int consecutiveStuckAtSameSpot = 0;
};

/// Puts the player on a free point of the navigation mesh some way off; false when it finds none.
bool TryWarpToSafeSpot(PlayerController& player);

} // namespace Vardello::Autoplay
