/*
 * Picks and clamps positions in the zone's area, whose offsets are taken from the object's
 * position.
 */
#include "world/quests/zones/QuestStepSurvivalZone.h"

#include "engine/core/Random.h"

namespace Vardello::Quests::Zones {

Vec3 QuestStepSurvivalZone::ClampInside(Vec3 position) const
{
    const Vec3 center = Object().Position();
    return center + area.Clamp(position - center);
}

Vec3 QuestStepSurvivalZone::GetSpawnPosition(bool outside) const
{
    return Object().Position() + (outside ? area.RandomPointOutside(outsideSpawnBuffer) : area.RandomPointInside());
}

bool QuestStepSurvivalZone::ShouldSpawnOutside() const
{
    // With forceHoldPlayer set, spawning stays inside; otherwise each call has an even chance.
    return !forceHoldPlayer && Random().Value() < 0.5f;
}

} // namespace Vardello::Quests::Zones
