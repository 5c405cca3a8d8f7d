/*
 * Each frame this walks the character unit cache, takes each unit's primary combat target and
 * stores in the unit whether the ground ray toward it is free. The ray test is the one in
 * UnitSight; the member function only forwards to it. Which mask applies depends on who looks, not
 * on who is looked at.
 */
#include "legacy/units/systems/UnitVisionsSystem.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CombatTargets.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"
#include "legacy/units/systems/UnitSight.h"

namespace Content::Scripts::Systems {

void UnitVisionsSystem::OnCreate()
{
    Utils::Service<UnitVisionsSystem>::Set(this);
}

bool UnitVisionsSystem::IsTargetVisible(Engine::Vec3 selfPosition, Engine::Vec3 targetPosition,
                                        Engine::LayerMask visibilityMask) const
{
    // The qualified name picks the free function; unqualified, the call would find this member and
    // recurse without end.
    return Systems::IsTargetVisible(selfPosition, targetPosition, visibilityMask);
}

void UnitVisionsSystem::OnUpdate()
{
    for (Units::Unit* unit : Utils::CharacterUnitCache::Cache().Values()) {
        const Engine::Character& character = unit->Character();
        const Engine::SceneObject* target = character.Combat().Targets().Primary();
        const Engine::LayerMask mask =
            character.IsPlayer() ? enemyBlockingVisibilityLayerMask : playerBlockingVisibilityLayerMask;
        // Written every frame, also without a target, so that an earlier true does not outlive the
        // target it was about.
        unit->IsTargetVisible = target && IsTargetVisible(unit->Position(), target->Position(), mask);
    }
}

} // namespace Content::Scripts::Systems
