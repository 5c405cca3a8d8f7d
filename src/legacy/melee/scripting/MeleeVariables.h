#pragma once

#include "engine/scripting/VariableChoices.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"

/// The variable choices of the melee kinds, under the names that scripts know them by. Each reads or writes the
/// variable that its reference names, and gives none while that variable holds another kind.
namespace Melee::Scripting {

namespace Variables {

/// The framework's property and variable types that the choices below are made of.
using Engine::Scripting::PropertyGet;
using Engine::Scripting::PropertyGetGameObject;
using Engine::Scripting::PropertySet;
using Engine::Scripting::VariableRef;

/// A property that reads the referenced variable as a T.
template <class T>
PropertyGet<std::shared_ptr<T>> Reading(VariableRef variable)
{
    return PropertyGet<std::shared_ptr<T>>(
        std::make_shared<Engine::Scripting::GetVariable<std::shared_ptr<T>>>(std::move(variable)));
}

/// A property that writes a T into the referenced variable.
template <class T>
PropertySet<std::shared_ptr<T>> Writing(VariableRef variable)
{
    return PropertySet<std::shared_ptr<T>>(
        std::make_shared<Engine::Scripting::SetVariable<std::shared_ptr<T>>>(std::move(variable)));
}

} // namespace Variables

/// The shield in a position of a global list.
inline auto GetShieldGlobalList(std::string list, int index)
{
    return Variables::Reading<Shield>(Variables::VariableRef::GlobalList(std::move(list), index));
}
/// The shield in a name variable of a global set.
inline auto GetShieldGlobalName(std::string set, std::string name)
{
    return Variables::Reading<Shield>(Variables::VariableRef::GlobalName(std::move(set), std::move(name)));
}
/// The shield in a position of an object's list.
inline auto GetShieldLocalList(Variables::PropertyGetGameObject object, std::string list, int index)
{
    return Variables::Reading<Shield>(Variables::VariableRef::LocalList(std::move(object), std::move(list), index));
}
/// The shield in a name variable of an object.
inline auto GetShieldLocalName(Variables::PropertyGetGameObject object, std::string name)
{
    return Variables::Reading<Shield>(Variables::VariableRef::LocalName(std::move(object), std::move(name)));
}

/// The skill in a position of a global list.
inline auto GetSkillGlobalList(std::string list, int index)
{
    return Variables::Reading<Skill>(Variables::VariableRef::GlobalList(std::move(list), index));
}
/// The skill in a name variable of a global set.
inline auto GetSkillGlobalName(std::string set, std::string name)
{
    return Variables::Reading<Skill>(Variables::VariableRef::GlobalName(std::move(set), std::move(name)));
}
/// The skill in a position of an object's list.
inline auto GetSkillLocalList(Variables::PropertyGetGameObject object, std::string list, int index)
{
    return Variables::Reading<Skill>(Variables::VariableRef::LocalList(std::move(object), std::move(list), index));
}
/// The skill in a name variable of an object.
inline auto GetSkillLocalName(Variables::PropertyGetGameObject object, std::string name)
{
    return Variables::Reading<Skill>(Variables::VariableRef::LocalName(std::move(object), std::move(name)));
}

/// The melee weapon in a position of a global list.
inline auto GetMeleeWeaponGlobalList(std::string list, int index)
{
    return Variables::Reading<MeleeWeapon>(Variables::VariableRef::GlobalList(std::move(list), index));
}
/// The melee weapon in a name variable of a global set.
inline auto GetMeleeWeaponGlobalName(std::string set, std::string name)
{
    return Variables::Reading<MeleeWeapon>(Variables::VariableRef::GlobalName(std::move(set), std::move(name)));
}
/// The melee weapon in a position of an object's list.
inline auto GetMeleeWeaponLocalList(Variables::PropertyGetGameObject object, std::string list, int index)
{
    return Variables::Reading<MeleeWeapon>(
        Variables::VariableRef::LocalList(std::move(object), std::move(list), index));
}
/// The melee weapon in a name variable of an object.
inline auto GetMeleeWeaponLocalName(Variables::PropertyGetGameObject object, std::string name)
{
    return Variables::Reading<MeleeWeapon>(Variables::VariableRef::LocalName(std::move(object), std::move(name)));
}

/// Writes the skill into a position of a global list.
inline auto SetSkillGlobalList(std::string list, int index)
{
    return Variables::Writing<Skill>(Variables::VariableRef::GlobalList(std::move(list), index));
}
/// Writes the skill into a name variable of a global set.
inline auto SetSkillGlobalName(std::string set, std::string name)
{
    return Variables::Writing<Skill>(Variables::VariableRef::GlobalName(std::move(set), std::move(name)));
}
/// Writes the skill into a position of an object's list.
inline auto SetSkillLocalList(Variables::PropertyGetGameObject object, std::string list, int index)
{
    return Variables::Writing<Skill>(Variables::VariableRef::LocalList(std::move(object), std::move(list), index));
}
/// Writes the skill into a name variable of an object.
inline auto SetSkillLocalName(Variables::PropertyGetGameObject object, std::string name)
{
    return Variables::Writing<Skill>(Variables::VariableRef::LocalName(std::move(object), std::move(name)));
}

/// Writes the melee weapon into a position of a global list.
inline auto SetMeleeWeaponGlobalList(std::string list, int index)
{
    return Variables::Writing<MeleeWeapon>(Variables::VariableRef::GlobalList(std::move(list), index));
}
/// Writes the melee weapon into a name variable of a global set.
inline auto SetMeleeWeaponGlobalName(std::string set, std::string name)
{
    return Variables::Writing<MeleeWeapon>(Variables::VariableRef::GlobalName(std::move(set), std::move(name)));
}
/// Writes the melee weapon into a position of an object's list.
inline auto SetMeleeWeaponLocalList(Variables::PropertyGetGameObject object, std::string list, int index)
{
    return Variables::Writing<MeleeWeapon>(
        Variables::VariableRef::LocalList(std::move(object), std::move(list), index));
}
/// Writes the melee weapon into a name variable of an object.
inline auto SetMeleeWeaponLocalName(Variables::PropertyGetGameObject object, std::string name)
{
    return Variables::Writing<MeleeWeapon>(Variables::VariableRef::LocalName(std::move(object), std::move(name)));
}

} // namespace Melee::Scripting
