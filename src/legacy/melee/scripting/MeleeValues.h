#pragma once

#include "engine/scripting/VariableValue.h"

#include <memory>
#include <string>

namespace Melee {

/// The name of a melee asset: a skill's comes from its settings, a weapon's and a shield's are their own fields.
template <class X>
std::string MeleeAssetName(const X& asset)
{
    if constexpr (requires { asset.AssetName(); })
        return asset.AssetName();
    else if constexpr (requires { asset.Name(); })
        return asset.Name();
    else
        return asset.name;
}
class MeleeWeapon;
class Shield;
class Skill;
} // namespace Melee

namespace Melee::Scripting {

/// A variable's box for one kind of melee asset, held by reference and never copied. Values of these kinds cannot
/// be saved.
template <class X>
class ValueAsset final : public Engine::Scripting::VariableValue {
public:
    /// The id under which the kind is registered: "melee-weapon", "shield" or "skill".
    static const std::string TYPE_ID;

    /// A box of none, or of the asset.
    ValueAsset() = default;
    explicit ValueAsset(std::shared_ptr<X> value) : m_Value(std::move(value)) {}

    /// The variable value's interface: the asset's name, the kind's id and type, never saved, a copy holding the
    /// same asset, and the asset in and out (one of another kind sets none).
    std::string ToString() const override { return m_Value ? MeleeAssetName(*m_Value) : "(none)"; }
    const std::string& TypeID() const override { return TYPE_ID; }
    std::type_index Type() const override { return typeid(std::shared_ptr<X>); }
    bool CanSave() const override { return false; }
    std::unique_ptr<VariableValue> Copy() const override { return std::make_unique<ValueAsset>(m_Value); }
    std::any Get() const override { return m_Value ? std::any(m_Value) : std::any(); }
    void Set(const std::any& value) override;

    /// A box holding the value when it is an X, else holding none: the factory handed to the registry.
    static std::unique_ptr<VariableValue> CreateValue(const std::any& value);
    /// Registers the kind with the variables of this run.
    static void RuntimeInit();

private:
    std::shared_ptr<X> m_Value;
};

/// The boxes of the three kinds.
using ValueMeleeWeapon = ValueAsset<MeleeWeapon>;
using ValueShield = ValueAsset<Shield>;
using ValueSkill = ValueAsset<Skill>;

/// The three kinds, the property choices over them and the module's nodes; run once at start-up in every run.
void RegisterMeleeValues();

} // namespace Melee::Scripting
