#pragma once

#include "devtools/autoplay/Journal.h"

namespace Vardello {
class PlayerController;
}

namespace Vardello::Autoplay {

/// Walks the player along paths of the navigation mesh, a frame's step at a time.
class Walker {
public:
    /// How far from a point it looks for the mesh.
    static constexpr float SampleRadius = 10;
    static constexpr float PathRecomputeDist = 6;
    static constexpr float WaypointReachedDist = 0.6f;

    Walker(const Ref<PlayerController>& player, Journal& journal) : player(player), journal(journal) {}

    void SetPathTarget(Vec3 worldPos);
    /// Keeps the path while it leads near enough to the target.
    void EnsurePathFresh(Vec3 desiredTarget);
    /// A failure is journalled and leaves no path.
    void RecomputePath();
    void ForgetPath() { pathCorners.clear(); }
    /// Without a path it walks straight at the target.
    void StepAlongPath();
    /// Does nothing during a combo.
    void MoveToward(Vec3 worldPoint);
    /// Brings the player to a stand, as for a fight.
    void StopAgent();
    /// Lets the agent walk right up to its destination; false when the agent cannot be used.
    bool ReleaseAgent();
    /// Whether it has tried to move since this was last asked.
    bool TakeMovementAttempted() { return std::exchange(movementAttemptedSinceCheck, false); }

private:
    const Ref<PlayerController>& player;
    Journal& journal;
    std::vector<Vec3> pathCorners;
    std::size_t pathCornerIdx = 0;
    Vec3 pathTarget;
    bool movementAttemptedSinceCheck = false;
};

} // namespace Vardello::Autoplay
