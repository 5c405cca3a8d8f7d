#pragma once

#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "legacy/core/GamePropertyNames.h"
#include "legacy/models/units/UnitsModel.h"

#include <functional>

namespace Engine {
class Character;
class SceneObject;
} // namespace Engine

namespace Melee {
class MeleeStance;
}

namespace Content::Scripts::Units {
class Unit;
}

/// What several of the units' states do alike: their combat state, the stance's target, walking and facing.
namespace Content::Scripts::States::StateVariants {

using Units::Unit;
using UnitTypes = DataModels::UnitModel::UnitTypes;

/// How a state asks for another: an ordinary change, dropped while a self-exit-only state is current, or a forced one.
enum class Transition { Change, Force };

/// The unit's melee stance; a unit always stands on a character.
Melee::MeleeStance& StanceOf(const Unit& unit);
/// The character that the unit's stance fights, or null.
Engine::Character* StanceTargetCharacter(const Unit& unit);
/// The unit of the stance's target character, or null.
Unit* StanceTargetUnit(const Unit& unit);

/// An enemy goes to "Combat Enemy" and the player to "Combat", each with new data; a training unit stays.
void ToCombatState(Unit& unit, Transition transition);

/// Counts a timer of seconds down while it is above 0; true, without counting, once it has run out.
bool RunOut(float& timer, float deltaTime);

/// Ends the unit's walk, telling its callback that it succeeded.
void StopMotion(const Unit& unit);
/// Ends the current walk as a success, then walks to the point.
void WalkTo(const Unit& unit, Engine::Vec3 point, float stopDistance, std::function<void(bool)> onFinish = {});

/// Whether the character turns toward a target of its own rather than where it goes.
bool FacesTarget(const Unit& unit);
/// With target facing, points the facing at the primary target.
void FacePrimaryTarget(const Unit& unit);
/// With target facing, lets the character turn freely.
void ClearFacingTarget(const Unit& unit);

/// A developer property of the older save; its default while the properties model is not there.
bool GameProperty(const DataModels::BoolGamePropertyName& name);

/// Equips the unit's weapon and then, with target facing, faces the primary target; nothing once the unit is gone.
Engine::Task<> EquipWeaponThenFaceTarget(Engine::Ref<Unit> unit);
/// Puts the unit's weapon away and then, with target facing, clears the facing target.
Engine::Task<> UnequipWeaponThenFaceFreely(Engine::Ref<Unit> unit);

} // namespace Content::Scripts::States::StateVariants
