#pragma once

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CombatTargets.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Utils::CharacterExtensions {

/// The primary target of the character's combat targets; false, and none, when there is none.
inline bool TryGetPrimaryTarget(const Engine::Character& character, Engine::SceneObject*& target)
{
    target = character.Combat().Targets().Primary();
    return target != nullptr;
}

/// Whether the target stands within the unit's attack distance of its character, measured straight in 3D.
bool IsAnotherCharacterInAttackDistance(const Units::Unit& unit, const Engine::Character& target);

} // namespace Content::Scripts::Utils::CharacterExtensions
