#pragma once

#include "legacy/melee/Skill.h"

#include <functional>

namespace MeleeTesting {

/// Remakes the skill in place from its settings as changed, so that the combo items and fighters that hold it play
/// the changed skill.
inline void ChangeSkill(Melee::Skill& skill, const std::function<void(Melee::SkillSettings&)>& change)
{
    Melee::SkillSettings settings = skill.Settings();
    change(settings);
    skill = Melee::Skill(std::move(settings));
}

} // namespace MeleeTesting
