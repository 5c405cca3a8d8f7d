/*
 * Runs the shared sign walk over the cached units on each update, so a unit carries a marker while
 * its model's QuestTargetCounter is above zero; a unit without a model gets none.
 */
#include "legacy/units/systems/UnitQuestTargetMarkSystem.h"

#include "legacy/models/units/UnitsModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"
#include "legacy/units/systems/QuestSignWalk.h"

namespace Content::Scripts::Systems {

void UnitQuestTargetMarkSystem::OnUpdate()
{
    PlaceQuestSigns(
        Utils::CharacterUnitCache::Cache().Values(), questUnitMarkerTemplate, yPositionOffset, PoolSize,
        [](const Units::Unit& unit) { return unit.Model() && unit.Model()->QuestTargetCounter > 0; },
        [](Units::Unit& unit) -> Engine::Ref<Engine::SceneObject>& { return unit.QuestMarker; });
}

} // namespace Content::Scripts::Systems
