/*
 * Prepares a dummy at creation; a missing indicator, an indicator without children or a missing
 * character each skips its own step only.
 */
#include "legacy/units/TrainingUnit.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/scene/SceneObject.h"

namespace Content::Scripts::Units {

void TrainingUnit::OnCreate()
{
    if (attackIndicator && !attackIndicator->Children().empty())
        attackIndicator->Children().front()->SetActive(false);
    if (HasCharacter())
        Character().Combat().Targets().SetPrimary(target);
}

} // namespace Content::Scripts::Units
