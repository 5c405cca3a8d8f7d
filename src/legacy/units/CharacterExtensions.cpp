/*
 * Compares the distance between the two characters' positions with the attack distance in the
 * unit's current parameters; a target exactly at that distance counts as within it.
 */
#include "legacy/units/CharacterExtensions.h"

#include "engine/scene/SceneObject.h"
#include "legacy/units/Unit.h"

namespace Content::Scripts::Utils::CharacterExtensions {

bool IsAnotherCharacterInAttackDistance(const Units::Unit& unit, const Engine::Character& target)
{
    const float distance = Engine::Distance(target.Object().Position(), unit.Character().Object().Position());
    return distance <= unit.parameters.attackDistance;
}

} // namespace Content::Scripts::Utils::CharacterExtensions
