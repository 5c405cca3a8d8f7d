#pragma once

#include "engine/scripting/Condition.h"
#include "engine/scripting/Kinds.h"
#include "legacy/melee/MeleeTypes.h"

#include <memory>

namespace Engine {
class AssetNode;
class Character;
} // namespace Engine

namespace Melee {
class MeleeWeapon;
}

namespace Melee::Scripting {

/// The pair that conditions run on, and a property that gives a melee weapon.
using Engine::Scripting::Args;
using PropertyGetWeapon = Engine::Scripting::PropertyGet<std::shared_ptr<MeleeWeapon>>;

/// A bit set of melee phases: the values of MeleePhase or'ed together.
using MeleePhaseMask = std::uint8_t;

/// The framework character that the property names, or null.
Engine::Character* CharacterOf(const Engine::Scripting::PropertyGetGameObject& property, const Args& args);

/// A test on a character; false when the character is missing.
class TConditionMelee : public Engine::Scripting::Condition {
public:
    /// A test on the character that the property names.
    explicit TConditionMelee(Engine::Scripting::PropertyGetGameObject character) : m_Character(std::move(character)) {}
    bool Run(const Args& args) const final;

    /// Whose melee state is tested.
    Engine::Scripting::PropertyGetGameObject m_Character;

private:
    virtual bool Check(Engine::Character& character, const Args& args) const = 0;
};

/// Which time of the guard a time condition reads.
enum class GuardTime { Block, Break, Parry };

/// The time since the character's last block, break or parry is below a number of seconds.
template <GuardTime Kind>
class ConditionMeleeCompareTime final : public TConditionMelee {
public:
    /// Below 0.5 s unless set; the summary is the catalogue's with the inputs in place.
    ConditionMeleeCompareTime();
    std::string Summary() const override;

    /// The seconds that the time since must be below.
    Engine::Scripting::PropertyGetDecimal m_Time;

private:
    bool Check(Engine::Character& character, const Args& args) const override;
};

/// The three time conditions, by their catalogue names.
using ConditionMeleeCompareTimeLastBlock = ConditionMeleeCompareTime<GuardTime::Block>;
using ConditionMeleeCompareTimeLastBreak = ConditionMeleeCompareTime<GuardTime::Break>;
using ConditionMeleeCompareTimeLastParry = ConditionMeleeCompareTime<GuardTime::Parry>;

/// The character holds the melee weapon.
class ConditionMeleeHasEquipped final : public TConditionMelee {
public:
    /// A test of the player; the summary is the catalogue's with the inputs in place.
    ConditionMeleeHasEquipped();
    std::string Summary() const override;

    /// The weapon that must be held.
    PropertyGetWeapon m_Weapon;

private:
    bool Check(Engine::Character& character, const Args& args) const override;
};

/// The character's attack is in one of the phases.
class ConditionMeleeInPhase final : public TConditionMelee {
public:
    /// A test of the player; the summary is the catalogue's with the inputs in place.
    ConditionMeleeInPhase();
    std::string Summary() const override;

    /// The phases that pass.
    MeleePhaseMask m_Phases = static_cast<MeleePhaseMask>(MeleePhase::None);

private:
    bool Check(Engine::Character& character, const Args& args) const override;
};

/// The character's directional input points towards (sign +1) or away from (sign -1) its combat target, as seen
/// through the main camera.
class TConditionMeleeInput : public TConditionMelee {
public:
    /// A test of the player; the summary names the direction and the character.
    TConditionMeleeInput();
    std::string Summary() const override;
    /// The direction's words in the summary, and its sign.
    virtual std::string Direction() const = 0;
    virtual float DirectionSign() const = 0;
    /// The class, as the catalogue lists it.
    virtual std::string_view Node() const = 0;

private:
    bool Check(Engine::Character& character, const Args& args) const override;
};

/// The input points towards the combat target.
class ConditionMeleeInputToTarget final : public TConditionMeleeInput {
public:
    /// Its words, sign and catalogue name.
    std::string Direction() const override { return "Push to"; }
    float DirectionSign() const override { return 1; }
    std::string_view Node() const override { return "ConditionMeleeInputToTarget"; }
};

/// The input points away from the combat target.
class ConditionMeleeInputAgainstTarget final : public TConditionMeleeInput {
public:
    /// Its words, sign and catalogue name.
    std::string Direction() const override { return "Pull from"; }
    float DirectionSign() const override { return -1; }
    std::string_view Node() const override { return "ConditionMeleeInputAgainstTarget"; }
};

/// The character holds its guard up.
class ConditionMeleeIsBlocking final : public TConditionMelee {
public:
    /// A test of the player; the summary is the catalogue's with the inputs in place.
    ConditionMeleeIsBlocking();
    std::string Summary() const override;

private:
    bool Check(Engine::Character& character, const Args& args) const override;
};

/// The character's last attempt to cancel its attack succeeded.
class ConditionMeleeWasCanceled final : public TConditionMelee {
public:
    /// A test of the player; the summary is the catalogue's with the inputs in place.
    ConditionMeleeWasCanceled();
    std::string Summary() const override;

private:
    bool Check(Engine::Character& character, const Args& args) const override;
};

/// Whether the input's direction, taken as (x, z) in the camera's space, lies within 90 degrees of the direction to
/// the target multiplied by the sign.
bool InputPointsAt(Engine::Vec3 input, Engine::Vec3 toTarget, float sign, Engine::Quat camera);

} // namespace Melee::Scripting
