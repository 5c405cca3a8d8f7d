#include "world/quests/zones/QuestStepSurvivalZone.h"

#include "engine/core/Random.h"

namespace Vardello::Quests::Zones {

Vec3 QuestStepSurvivalZone::ClampInside(Vec3 position) const
{
    const Vec3 center = Object().Position();
    return center + area.Clamp(position - center);
}

Vec3 QuestStepSurvivalZone::PickSpawnOffset() const
{
    const bool outside = !forceHoldPlayer && Random().Value() < 0.5f;
    return outside ? area.RandomPointOutside(outsideSpawnBuffer) : area.RandomPointInside();
}

} // namespace Vardello::Quests::Zones
