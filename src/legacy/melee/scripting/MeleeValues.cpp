/*
 * Gives the weapon, shield and skill kinds their boxes for script variables: their ids, the way in
 * from a std::any and their registry entries. Set and CreateValue share AssetIn, so both accept
 * the same types. RegisterMeleeValues registers the boxes, then the property kinds, then the
 * nodes.
 */
#include "legacy/melee/scripting/MeleeValues.h"

#include "engine/character/Weapon.h"
#include "engine/scripting/RegisterKind.h"
#include "engine/scripting/ValueTypes.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/scripting/MeleeChoices.h"

namespace Melee::Scripting {

template <>
const std::string ValueAsset<MeleeWeapon>::TYPE_ID = "melee-weapon";
template <>
const std::string ValueAsset<Shield>::TYPE_ID = "shield";
template <>
const std::string ValueAsset<Skill>::TYPE_ID = "skill";

namespace {

/// The asset in the value when it is an X; a weapon may also come as any weapon of the framework.
template <class X>
std::shared_ptr<X> AssetIn(const std::any& value)
{
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It needs the
    // exact type, so a pointer to a base class does not match here.
    if (const auto* held = std::any_cast<std::shared_ptr<X>>(&value))
        return *held;
    // A framework weapon that is not a melee weapon fails the dynamic cast and gives none.
    if constexpr (std::is_same_v<X, MeleeWeapon>)
        if (const auto* weapon = std::any_cast<std::shared_ptr<Engine::Weapon>>(&value))
            return std::dynamic_pointer_cast<MeleeWeapon>(*weapon);
    return nullptr;
}

} // namespace

template <class X>
void ValueAsset<X>::Set(const std::any& value)
{
    // A value of another kind clears the box; the old asset is not kept.
    m_Value = AssetIn<X>(value);
}

template <class X>
std::unique_ptr<Engine::Scripting::VariableValue> ValueAsset<X>::CreateValue(const std::any& value)
{
    return std::make_unique<ValueAsset>(AssetIn<X>(value));
}

template <class X>
void ValueAsset<X>::RuntimeInit()
{
    Engine::Scripting::Values().Register({.id = TYPE_ID,
                                          .valueClass = typeid(ValueAsset),
                                          .held = typeid(std::shared_ptr<X>),
                                          .create = &ValueAsset::CreateValue,
                                          .read = nullptr});
}

// The member templates are defined in this source file, so each kind must be instantiated here for
// other sources to link.
template class ValueAsset<MeleeWeapon>;
template class ValueAsset<Shield>;
template class ValueAsset<Skill>;

void RegisterMeleeValues()
{
    // The registries are rebuilt with each run, so this runs in every start.
    ValueMeleeWeapon::RuntimeInit();
    ValueShield::RuntimeInit();
    ValueSkill::RuntimeInit();
    Engine::Scripting::RegisterKind<std::shared_ptr<MeleeWeapon>>();
    Engine::Scripting::RegisterKind<std::shared_ptr<Shield>>();
    Engine::Scripting::RegisterKind<std::shared_ptr<Skill>>();
    RegisterMeleeNodes();
}

} // namespace Melee::Scripting
