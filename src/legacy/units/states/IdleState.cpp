/*
 * Puts a unit at rest on entry and then, on each update, picks the state that follows from its
 * type, its target and its camp. Player input is looked at first, patrol second and combat last. A
 * unit that matches none of them stays here and is asked again on the next update.
 */
#include "legacy/units/states/IdleState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/PatrolIdleState.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

namespace Booleans = Utils::CoreConstants::GameProperties::Booleans;

void IdleState::OnEnter(Units::Unit& unit, IdleStateData&)
{
    Engine::Character& character = unit.Character();
    // SpeedHack spares only the player's character; any other unit still drops to nonCombatSpeed.
    if (!(GameProperty(Booleans::SpeedHack) && character.IsPlayer()))
        character.Motion().linearSpeed = static_cast<float>(unit.parameters.nonCombatSpeed);
    Engine::StartTask(unit, UnequipWeaponThenFaceFreely(unit));
}

void IdleState::OnUpdate(Units::Unit& unit, IdleStateData&, float)
{
    const UnitTypes type = unit.UnitType();
    if (type == UnitTypes::Player) {
        const auto* player = dynamic_cast<const Units::Player*>(&unit);
        // Input holds the player in Idle even with an active target.
        if (player && player->HasInput())
            return;
    }
    // For a unit with a camp this is the exact opposite of PatrolIdleState::ShouldExitPatrol, so
    // the two states do not bounce a unit back and forth.
    if (type == UnitTypes::Enemy && unit.Spawner && !unit.HasActiveTarget() &&
        !unit.Spawner->AnyFromSpawnerTriggered()) {
        unit.ChangeState(UnitStates::PatrolIdle(), std::make_shared<PatrolIdleStateData>());
        return;
    }
    if (!unit.HasActiveTarget())
        return;
    // A training unit fights from "Combat" too.
    if (unit.UnitType() == UnitTypes::Enemy)
        unit.ChangeState(UnitStates::CombatEnemy(), std::make_shared<CombatEnemyStateData>());
    else
        unit.ChangeState(UnitStates::Combat(), std::make_shared<CombatStateData>());
}

} // namespace Content::Scripts::States::StateVariants
