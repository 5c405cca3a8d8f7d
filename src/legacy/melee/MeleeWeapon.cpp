#include "legacy/melee/MeleeWeapon.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterStates.h"
#include "engine/scripting/Choices.h"
#include "legacy/melee/Shield.h"

#include <stdexcept>

namespace Melee {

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
    clone.m_CombosAsset = std::make_shared<Melee::Combos>();
    return clone;
}

MeleeWeapon::MeleeWeapon() : m_Layer(Engine::Scripting::Constant(Engine::CharacterStates::WeaponLayer)) {}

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
        settings.transitionOut = 0;
        character->States().SetState(m_Layer.Get(args), m_State, settings);
    }
    co_await Weapon::RunOnEquip(character, std::move(args));
}

Engine::Task<> MeleeWeapon::RunOnUnequip(Engine::Ref<Engine::Character> character, Engine::Scripting::Args args)
{
    if (character && m_State)
        character->States().Stop(m_Layer.Get(args), 0, TRANSITION);
    co_await Weapon::RunOnUnequip(character, std::move(args));
}

} // namespace Melee
