/*
 * Tells a walking player that gets nowhere from one that stands on purpose, and finds a way out.
 * Check samples the position at intervals and reports once enough fruitless time has built up;
 * IsTrappedAt counts such reports at one spot, and the warp looks for open ground nearby.
 */
#include "devtools/autoplay/StuckDetector.h"

#include "combat/hits/Blow.h"
#include "combat/units/PlayerController.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Vardello::Autoplay {

namespace {

constexpr int WarpAttempts = 16;

// The sphere reaches 0.1 below the point and so touches the ground, which is why floor colliders
// are let through by name.
bool IsFree(Vec3 point)
{
    std::array<Collider*, 32> buffer;
    const LayerMask others = ~Layers::Mask({Combat::Hits::PlayerLayer});
    return std::ranges::all_of(
        Physics::OverlapSphere(point + Axis::Up * 0.5f, 0.6f, buffer, others), [](const Collider* collider) {
            const std::string& name = collider->Object().Name();
            return collider->isTrigger || name.starts_with("Floor") || name.starts_with("NavmeshSurface");
        });
}

} // namespace

bool StuckDetector::Check(Vec3 position, Walker& walker)
{
    const float elapsed = Time::Now() - lastStuckCheckTime;
    if (elapsed < tuning.stuckCheckInterval)
        return false;
    lastStuckCheckTime = Time::Now();
    const float moved = Distance(std::exchange(lastStuckPos, position), position);
    // The flag is read first, so it is cleared at each check, however far the player moved. One
    // check with progress, or without an attempt to move, drops all the time gathered.
    stuckTimer = walker.TakeMovementAttempted() && moved < tuning.stuckThreshold ? stuckTimer + elapsed : 0;
    if (stuckTimer <= tuning.stuckTimeout)
        return false;
    ResetTimer();
    return true;
}

void StuckDetector::ResetTimer()
{
    stuckTimer = 0;
    lastStuckCheckTime = Time::Now();
}

bool StuckDetector::IsTrappedAt(Vec3 position)
{
    const std::optional<Vec3> last = std::exchange(lastStuckReportPos, position);
    // Compares with the previous report rather than the first, so a slow drift still counts as one
    // spot.
    const bool sameSpot = last && Distance(*last, position) <= ConsecutiveStuckRadius;
    consecutiveStuckAtSameSpot = sameSpot ? consecutiveStuckAtSameSpot + 1 : 1;
    return consecutiveStuckAtSameSpot >= ConsecutiveStuckThreshold;
}

bool TryWarpToSafeSpot(PlayerController& player)
{
    for (int attempt = 0; player.agent && attempt < WarpAttempts; ++attempt) {
        const Vec3 direction = Euler(0, Random().Range(0.f, 360.f), 0) * Axis::Forward;
        const std::optional<Vec3> point = NavMesh::Sample(player.Position() + direction * Random().Range(8.f, 15.f), 6);
        // The first free point settles it: if the agent refuses the warp, no other is tried.
        if (point && IsFree(*point))
            return player.agent->Warp(*point);
    }
    return false;
}

} // namespace Vardello::Autoplay
