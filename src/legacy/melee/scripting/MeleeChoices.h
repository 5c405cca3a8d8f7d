#pragma once

#include "legacy/melee/scripting/MeleeCatalogue.h"
#include "legacy/melee/scripting/MeleeInstructions.h"
#include "legacy/melee/scripting/MeleeValues.h"

namespace Melee::Scripting {

/// Whether the character's guard is raised.
class GetBoolMeleeIsBlocking final : public Engine::Scripting::PropertyTypeGet<bool> {
public:
    /// The value on the pair, and the catalogue's summary with the inputs in place.
    bool Get(const Args& args) const override;
    std::string String() const override { return Summarise("GetBoolMeleeIsBlocking", m_Character.String()); }

    /// Whose guard.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::PlayerObject();
};

/// The way from the character to a point a share of the way to its combat target; zero without a character.
class GetDirectionMeleeCharacterTarget final : public Engine::Scripting::PropertyTypeGet<Engine::Vec3> {
public:
    /// The value on the pair, and the catalogue's summary with the inputs in place.
    Engine::Vec3 Get(const Args& args) const override;
    std::string String() const override { return Summarise("GetDirectionMeleeCharacterTarget", m_Character.String()); }

    /// From whom, and what share of the way.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::PlayerObject();
    float m_Ratio = 0.5f;
};

/// The shield of the first equipped weapon that has one.
class GetShieldMeleeCurrentWeapon final : public Engine::Scripting::PropertyTypeGet<std::shared_ptr<Shield>> {
public:
    /// The value on the pair, and the catalogue's summary.
    std::shared_ptr<Shield> Get(const Args& args) const override;
    std::string String() const override { return Summarise("GetShieldMeleeCurrentWeapon"); }

    /// Whose weapons.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::PlayerObject();
};

/// The first equipped melee weapon.
class GetWeaponMeleeCharacter final : public Engine::Scripting::PropertyTypeGet<std::shared_ptr<MeleeWeapon>> {
public:
    /// The value on the pair, and the catalogue's summary with the inputs in place.
    std::shared_ptr<MeleeWeapon> Get(const Args& args) const override;
    std::string String() const override { return Summarise("GetWeaponMeleeCharacter", m_Character.String()); }

    /// Whose weapons.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::SelfObject();
};

/// One asset, given by the code that builds the node.
template <class X>
class GetMeleeInstance final : public Engine::Scripting::PropertyTypeGet<std::shared_ptr<X>> {
public:
    /// The property of the asset, whatever the pair; it prints as the asset's name.
    explicit GetMeleeInstance(std::shared_ptr<X> asset = nullptr) : asset(std::move(asset)) {}
    std::shared_ptr<X> Get(const Args&) const override { return asset; }
    std::string String() const override { return asset ? MeleeAssetName(*asset) : "(none)"; }
    /// The property that gives the asset.
    static Engine::Scripting::PropertyGet<std::shared_ptr<X>> Create(std::shared_ptr<X> asset)
    {
        return Engine::Scripting::PropertyGet<std::shared_ptr<X>>(std::make_shared<GetMeleeInstance>(std::move(asset)));
    }

private:
    std::shared_ptr<X> asset;
};

/// The instances of each kind of melee asset, by their catalogue names.
using GetSkillInstance = GetMeleeInstance<Skill>;
using GetShieldMeleeInstance = GetMeleeInstance<Shield>;
using GetWeaponMeleeInstance = GetMeleeInstance<MeleeWeapon>;

/// Registers the module's conditions, events, instructions and property choices for JSON.
void RegisterMeleeNodes();

} // namespace Melee::Scripting
