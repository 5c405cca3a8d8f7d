/*
 * Loads a melee weapon from an asset node, gives access to its combo tree and shield, and plays
 * its stance animation while it is equipped. Read fills the weapon's fields, resolving references
 * to other assets through the lookup's callbacks. RunOnEquip and RunOnUnequip are a pair: the
 * first sets the state on the weapon's layer, the second stops it there, and each then continues
 * with the base class.
 */
#include "legacy/melee/MeleeWeapon.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterStates.h"
#include "engine/core/Assets.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Read.h"
#include "legacy/melee/Shield.h"

#include <stdexcept>

namespace Melee {

// The mode alone decides which source is used, even if the other is set. Asset mode without an
// asset gives null, so callers must handle a missing tree; a mode outside the enum reaches the
// throw.
std::shared_ptr<ComboTree> ComboSelector::Get() const
{
    switch (m_CombosFrom) {
    case CombosFrom::Embedded:
        return m_CombosEmbed;
    case CombosFrom::Asset:
        return m_CombosAsset ? m_CombosAsset->Get() : nullptr;
    }
    throw std::invalid_argument("invalid combo selector mode");
}

ComboSelector ComboSelector::CreateClone() const
{
    ComboSelector clone;
    clone.m_CombosFrom = CombosFrom::Asset;
    clone.m_CombosAsset = m_CombosAsset ? m_CombosAsset->CreateClone() : std::make_shared<Melee::Combos>();
    return clone;
}

MeleeWeapon::MeleeWeapon() : m_Layer(Engine::Scripting::Constant(Engine::CharacterStates::WeaponLayer)) {}

std::shared_ptr<MeleeWeapon> MeleeWeapon::Read(const Engine::AssetNode& node, const AssetLookup& lookup)
{
    node.AllowOnly(
        {"name", "description", "color", "hitReaction", "parriedReaction", "shield", "state", "layer", "combos"});
    auto weapon = std::make_shared<MeleeWeapon>();
    node.Read("name", weapon->name);
    node.Read("description", weapon->description);
    node.Read("color", weapon->color);
    if (const auto reaction = node.Find("hitReaction"))
        weapon->hitReaction = lookup.reaction(*reaction);
    if (const auto reaction = node.Find("parriedReaction"))
        weapon->parriedReaction = lookup.reaction(*reaction);
    if (const auto shield = node.Find("shield"))
        weapon->m_Shield = lookup.shield(*shield);
    if (const auto state = node.Find("state"))
        weapon->m_State = lookup.clip(*state);
    // The constructor's default layer is moved in as the fallback, so a node without "layer" keeps
    // it.
    weapon->m_Layer = Engine::Scripting::ReadProperty(node, "layer", std::move(weapon->m_Layer));
    if (const auto combos = node.Find("combos")) {
        // Mode and tree are set together, because Get would not look at the embedded tree in asset
        // mode.
        weapon->m_Combos.m_CombosFrom = ComboSelector::CombosFrom::Embedded;
        weapon->m_Combos.m_CombosEmbed = ComboTree::Read(*combos, lookup.skill);
    }
    return weapon;
}

std::shared_ptr<Engine::Weapon> MeleeWeapon::Clone() const
{
    auto clone = std::make_shared<MeleeWeapon>(*this);
    clone->m_Combos = m_Combos.CreateClone();
    return clone;
}

std::shared_ptr<Engine::IShield> MeleeWeapon::Shield() const
{
    return m_Shield;
}

Engine::Task<> MeleeWeapon::RunOnEquip(Engine::Ref<Engine::Character> character, Engine::Scripting::Args args)
{
    if (character && m_State) {
        Engine::OverlaySettings settings;
        settings.transitionIn = TRANSITION;
        // The fade-out is not set here; RunOnUnequip passes it to Stop.
        settings.transitionOut = 0;
        // The layer must be evaluated before args is moved into the base call below.
        character->States().SetState(m_Layer.Get(args), m_State, settings);
    }
    co_await Weapon::RunOnEquip(character, std::move(args));
}

Engine::Task<> MeleeWeapon::RunOnUnequip(Engine::Ref<Engine::Character> character, Engine::Scripting::Args args)
{
    // The layer is evaluated again with this call's args, so it has to give the same layer as at
    // equip for Stop to reach the state.
    if (character && m_State)
        character->States().Stop(m_Layer.Get(args), 0, TRANSITION);
    co_await Weapon::RunOnUnequip(character, std::move(args));
}

} // namespace Melee
