#pragma once

#include "engine/scripting/Choices.h"
#include "engine/scripting/Instruction.h"
#include "engine/scripting/Kinds.h"
#include "legacy/melee/MeleeTypes.h"
#include "legacy/melee/scripting/MeleeConditions.h"

#include <functional>
#include <memory>

namespace Engine {
class Reaction;
}

namespace Melee {
class MeleeReaction;
class Shield;
class Skill;
} // namespace Melee

namespace Melee::Scripting {

/// The bases of every choice that gives or stores a skill. The variable choices ("global-name", "global-list",
/// "local-name", "local-list") are the framework's own, limited to the "skill" variable type.
using PropertyTypeGetSkill = Engine::Scripting::PropertyTypeGet<std::shared_ptr<Skill>>;
using PropertyTypeSetSkill = Engine::Scripting::PropertyTypeSet<std::shared_ptr<Skill>>;
/// Stores the skill nowhere; the default of a skill set-property.
using SetSkillNone = Engine::Scripting::SetNone<std::shared_ptr<Skill>>;
using PropertyGetSkill = Engine::Scripting::PropertyGet<std::shared_ptr<Skill>>;
using PropertySetSkill = Engine::Scripting::PropertySet<std::shared_ptr<Skill>>;
using PropertyGetShield = Engine::Scripting::PropertyGet<std::shared_ptr<Shield>>;
using PropertySetShield = Engine::Scripting::PropertySet<std::shared_ptr<Shield>>;

/// Equips the melee weapon, with the model as its prop when one is given, and waits until it is ready.
class InstructionMeleeEquipWeapon final : public Engine::Scripting::Instruction {
public:
    /// Runs on the pair; the title is the catalogue's summary with the inputs in place.
    Engine::Task<> Run(Args args) const override;
    std::string Title() const override;

    /// Whose weapon, which weapon, and the prop that shows it.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::PlayerObject();
    PropertyGetWeapon m_Weapon;
    Engine::Scripting::PropertyGetGameObject m_Model;
};

/// Unequips the melee weapon and waits until it is gone.
class InstructionMeleeUnequipWeapon final : public Engine::Scripting::Instruction {
public:
    /// Runs on the pair; the title is the catalogue's summary with the inputs in place.
    Engine::Task<> Run(Args args) const override;
    std::string Title() const override;

    /// Whose weapon, and which.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::PlayerObject();
    PropertyGetWeapon m_Weapon;
};

/// An instruction on the character's melee stance that takes no time: the action and the title's pattern.
class InstructionMeleeStance final : public Engine::Scripting::InstantInstruction {
public:
    /// What the instruction does to the character's stance, on the pair.
    using Action = std::function<void(Engine::Character&, const Args&)>;
    /// The instruction of the title's pattern and the action.
    InstructionMeleeStance(std::string title, Action action) : title(std::move(title)), action(std::move(action)) {}
    std::string Title() const override;

    /// Whose stance.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::PlayerObject();

private:
    void Do(const Args& args) const override;

    /// The catalogue's summary with every input but the character in place; "{0}" stands for the character.
    std::string title;
    Action action;
};

/// The character's stance plays the reaction from the attacker, with the direction and force.
class InstructionMeleeReact final : public Engine::Scripting::InstantInstruction {
public:
    /// The catalogue's summary with the inputs in place.
    std::string Title() const override;

    /// Who reacts, to whom, with which reaction, from which direction and how hard.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::PlayerObject();
    Engine::Scripting::PropertyGetGameObject m_Attacker;
    std::shared_ptr<MeleeReaction> m_Reaction;
    Engine::Scripting::PropertyGetDirection m_Direction;
    Engine::Scripting::PropertyGetDecimal m_Force;

    /// A reaction from the pair's target, forward, of force 1.
    InstructionMeleeReact();

private:
    void Do(const Args& args) const override;
};

/// The character's stance plays the skill at once, whatever it was doing.
class InstructionMeleeSkill final : public Engine::Scripting::InstantInstruction {
public:
    /// The catalogue's summary with the inputs in place.
    std::string Title() const override;

    /// Who plays the skill, at whom, with which weapon, and which skill.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::PlayerObject();
    Engine::Scripting::PropertyGetGameObject m_Target;
    PropertyGetWeapon m_Weapon;
    PropertyGetSkill m_Skill;

private:
    void Do(const Args& args) const override;
};

/// Stores the skill, when there is one.
class InstructionMeleeSetSkill final : public Engine::Scripting::InstantInstruction {
public:
    /// The catalogue's summary with the inputs in place.
    std::string Title() const override;

    /// Where the skill goes, and which.
    PropertySetSkill m_To;
    PropertyGetSkill m_Skill;

private:
    void Do(const Args& args) const override;
};

/// Stores the shield, when there is one.
class InstructionMeleeSetShield final : public Engine::Scripting::InstantInstruction {
public:
    /// The catalogue's summary with the inputs in place.
    std::string Title() const override;

    /// Where the shield goes, and which.
    PropertySetShield m_To;
    PropertyGetShield m_Shield;

private:
    void Do(const Args& args) const override;
};

/// Waits until the character's attack has left its strike phase, or its recovery too.
class InstructionMeleeWaitSkill final : public Engine::Scripting::Instruction {
public:
    /// How far the attack must get: past its strike, or past its recovery too.
    enum class UntilPhase { FinishStrike = 0, FinishRecovery = 1 };

    /// Runs on the pair; the title is the catalogue's summary with the inputs in place.
    Engine::Task<> Run(Args args) const override;
    std::string Title() const override;
    /// Whether an attack in the phase has got as far as the mark.
    static bool HasFinished(MeleePhase phase, UntilPhase until);

    /// Whose attack, and how far.
    Engine::Scripting::PropertyGetGameObject m_Character = Engine::Scripting::PlayerObject();
    UntilPhase m_Until = UntilPhase::FinishStrike;
};

/// The stance instructions that take no time, by their names: "InstructionMeleeInputCharge" and the others.
std::shared_ptr<InstructionMeleeStance> InstructionMeleeInputCharge(MeleeKey key);
std::shared_ptr<InstructionMeleeStance> InstructionMeleeInputExecute(MeleeKey key);
std::shared_ptr<InstructionMeleeStance> InstructionMeleeInputSetBuffer(Engine::Scripting::PropertyGetDecimal seconds);
std::shared_ptr<InstructionMeleeStance> InstructionMeleeTryCancel();
std::shared_ptr<InstructionMeleeStance> InstructionMeleeResetHitsBuffer();
std::shared_ptr<InstructionMeleeStance> InstructionMeleeStartBlocking();
std::shared_ptr<InstructionMeleeStance> InstructionMeleeStopBlocking();
std::shared_ptr<InstructionMeleeStance> InstructionMeleeResetBlockTime();
std::shared_ptr<InstructionMeleeStance> InstructionMeleeResetParryTime();
std::shared_ptr<InstructionMeleeStance> InstructionMeleeResetBreakTime();
std::shared_ptr<InstructionMeleeStance> InstructionMeleeSetDefense(Engine::Scripting::PropertyGetDecimal value);

} // namespace Melee::Scripting
