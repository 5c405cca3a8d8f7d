/*
 * Carries out the melee instructions of scripts on a character's combat, stance and guard.
 * Equipping, unequipping and waiting for a skill are coroutines that hold the script until they
 * finish; the others act once and return. Simple stance and guard actions share
 * InstructionMeleeStance, which the factory functions at the end fill with a title and an action.
 * Those titles are formatted twice: the factory fills in its own input and leaves {0} for the
 * character, which Title supplies later. Where a needed character, weapon, skill, shield or
 * reaction is missing, an instruction does nothing.
 */
#include "legacy/melee/scripting/MeleeInstructions.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/Reaction.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Humanize.h"
#include "engine/tasks/Waits.h"
#include "legacy/melee/MeleeNames.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Shield.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/scripting/MeleeCatalogue.h"

#include <fmt/format.h>

namespace Melee::Scripting {

namespace {

// The key's numeric value is the index into the names table, so the table must hold an entry for
// each key in enum order.
std::string KeyName(MeleeKey key)
{
    return std::string(Names<MeleeKey>::values[static_cast<std::size_t>(key)]);
}

MeleeStance& StanceOn(Engine::Character& character)
{
    return character.Combat().RequestStance<MeleeStance>();
}

} // namespace

Engine::Task<> InstructionMeleeEquipWeapon::Run(Args args) const
{
    // The weapon is read first, and without one the character is not looked up at all. A null
    // model does not stop the instruction; it is handed on to Equip.
    std::shared_ptr<MeleeWeapon> weapon = m_Weapon.Get(args);
    Engine::Character* character = weapon ? CharacterOf(m_Character, args) : nullptr;
    if (!character)
        co_return;
    Engine::SceneObject* model = m_Model.Get(args);
    co_await character->Combat().Equip(std::move(weapon), model, args);
}

std::string InstructionMeleeEquipWeapon::Title() const
{
    return Summarise("InstructionMeleeEquipWeapon", m_Weapon.String(), m_Character.String());
}

Engine::Task<> InstructionMeleeUnequipWeapon::Run(Args args) const
{
    std::shared_ptr<MeleeWeapon> weapon = m_Weapon.Get(args);
    Engine::Character* character = weapon ? CharacterOf(m_Character, args) : nullptr;
    if (!character)
        co_return;
    // Awaiting here keeps the following instruction from starting before the weapon has been put
    // away.
    co_await character->Combat().Unequip(std::move(weapon), args);
}

std::string InstructionMeleeUnequipWeapon::Title() const
{
    return Summarise("InstructionMeleeUnequipWeapon", m_Weapon.String(), m_Character.String());
}

void InstructionMeleeStance::Do(const Args& args) const
{
    if (Engine::Character* character = CharacterOf(m_Character, args))
        action(*character, args);
}

// The stored title is itself a format string, so any literal brace in it must be doubled; a stray
// one makes fmt throw. That is why the factories pass their input texts through EscapeBraces.
std::string InstructionMeleeStance::Title() const
{
    return fmt::format(fmt::runtime(title), m_Character.String());
}

std::string InstructionMeleeSetSkill::Title() const
{
    return Summarise("InstructionMeleeSetSkill", m_To.String(), m_Skill.String());
}

std::string InstructionMeleeSetShield::Title() const
{
    return Summarise("InstructionMeleeSetShield", m_To.String(), m_Shield.String());
}

// By default the reaction is pushed along the negative forward axis with zero force.
InstructionMeleeReact::InstructionMeleeReact()
    : m_Direction(Engine::Scripting::Constant(-Engine::Axis::Forward)), m_Force(Engine::Scripting::Constant(0.0))
{
}

void InstructionMeleeReact::Do(const Args& args) const
{
    // The reaction is checked before any property is evaluated, so an instruction without one has
    // no effect at all. The attacker, in contrast, is passed to the stance without a check.
    if (!m_Reaction)
        return;
    Engine::Character* character = CharacterOf(m_Character, args);
    if (!character)
        return;
    const Engine::ReactionInput input{m_Direction.Get(args), static_cast<float>(m_Force.Get(args))};
    StanceOn(*character).PlayReaction(m_Attacker.Get(args), input, m_Reaction, true);
}

std::string InstructionMeleeReact::Title() const
{
    return Summarise("InstructionMeleeReact", m_Character.String(),
                     m_Reaction ? Engine::Scripting::Humanize(m_Reaction->name) : "(none)");
}

void InstructionMeleeSkill::Do(const Args& args) const
{
    Engine::Character* character = CharacterOf(m_Character, args);
    if (!character)
        return;
    // The target may be null and is passed on as it is, whereas a missing skill ends the
    // instruction before the stance is requested. Nothing here waits for the skill to play out;
    // InstructionMeleeWaitSkill is the instruction for that.
    Engine::SceneObject* target = m_Target.Get(args);
    std::shared_ptr<Skill> skill = m_Skill.Get(args);
    if (!skill)
        return;
    StanceOn(*character).PlaySkill(m_Weapon.Get(args), std::move(skill), target);
}

std::string InstructionMeleeSkill::Title() const
{
    return Summarise("InstructionMeleeSkill", m_Skill.String(), m_Character.String());
}

void InstructionMeleeSetSkill::Do(const Args& args) const
{
    // A null skill leaves the destination as it was, so this instruction cannot be used to clear
    // it.
    if (std::shared_ptr<Skill> skill = m_Skill.Get(args))
        m_To.Set(skill, args);
}

void InstructionMeleeSetShield::Do(const Args& args) const
{
    // As with skills, a null shield keeps the stored value instead of erasing it.
    if (std::shared_ptr<Shield> shield = m_Shield.Get(args))
        m_To.Set(shield, args);
}

// Decides from the phase alone whether the wait is over. Anticipation and Strike hold it in both
// modes, and Recovery holds it only when waiting for the recovery to finish. None, Reaction and
// Charge end it, since no skill is then between its anticipation and its recovery.
bool InstructionMeleeWaitSkill::HasFinished(MeleePhase phase, UntilPhase until)
{
    switch (phase) {
    case MeleePhase::Anticipation:
    case MeleePhase::Strike:
        return false;
    case MeleePhase::Recovery:
        return until == UntilPhase::FinishStrike;
    case MeleePhase::None:
    case MeleePhase::Reaction:
    case MeleePhase::Charge:
        return true;
    }
    // Reached only by a value that is no single enumerator, such as a combination of phase bits;
    // returning true ends the wait instead of leaving the script stuck.
    return true;
}

Engine::Task<> InstructionMeleeWaitSkill::Run(Args args) const
{
    Engine::Character* character = CharacterOf(m_Character, args);
    if (!character)
        co_return;
    // The condition is tested repeatedly while the script is suspended, so it holds its own Ref
    // and a copy of the mode. If the character goes away, the wait ends. It also ends at once when
    // no attack is under way, so the skill has to be started before this instruction runs.
    const Engine::Ref<Engine::Character> held = character;
    const UntilPhase until = m_Until;
    co_await Engine::WaitUntil([held, until] {
        return !held || HasFinished(held->Combat().RequestStance<MeleeStance>().CurrentPhase(), until);
    });
}

std::string InstructionMeleeWaitSkill::Title() const
{
    return Summarise(
        "InstructionMeleeWaitSkill", m_Character.String(),
        Engine::Scripting::Humanize(m_Until == UntilPhase::FinishStrike ? "FinishStrike" : "FinishRecovery"));
}

// Passing the text "{0}" for the character puts a placeholder back into the finished title. If the
// summary were "Charge {0} on {1}" and the key's name A, the stored title would be "Charge A on
// {0}", ready for Title to complete.
std::shared_ptr<InstructionMeleeStance> InstructionMeleeInputCharge(MeleeKey key)
{
    return std::make_shared<InstructionMeleeStance>(
        Summarise("InstructionMeleeInputCharge", EscapeBraces(KeyName(key)), "{0}"),
        [key](Engine::Character& character, const Args&) { StanceOn(character).InputCharge(key); });
}

std::shared_ptr<InstructionMeleeStance> InstructionMeleeInputExecute(MeleeKey key)
{
    return std::make_shared<InstructionMeleeStance>(
        Summarise("InstructionMeleeInputExecute", EscapeBraces(KeyName(key)), "{0}"),
        [key](Engine::Character& character, const Args&) { StanceOn(character).InputExecute(key); });
}

std::shared_ptr<InstructionMeleeStance> InstructionMeleeInputSetBuffer(Engine::Scripting::PropertyGetDecimal seconds)
{
    // The title is built in its own statement because the next one moves seconds into the action;
    // as arguments of one call, the two could be evaluated in either order. The title's text is
    // fixed here, while the action reads the number afresh on each run.
    const std::string title = Summarise("InstructionMeleeInputSetBuffer", "{0}", EscapeBraces(seconds.String()));
    return std::make_shared<InstructionMeleeStance>(
        title, [seconds = std::move(seconds)](Engine::Character& character, const Args& args) {
            StanceOn(character).SetBufferWindow(static_cast<float>(seconds.Get(args)));
        });
}

// The outcome is not reported here; a script can test it afterwards with
// ConditionMeleeWasCanceled, which reads the same stance.
std::shared_ptr<InstructionMeleeStance> InstructionMeleeTryCancel()
{
    return std::make_shared<InstructionMeleeStance>(
        Summarise("InstructionMeleeTryCancel", "{0}"),
        [](Engine::Character& character, const Args&) { StanceOn(character).TryToCancel(); });
}

std::shared_ptr<InstructionMeleeStance> InstructionMeleeResetHitsBuffer()
{
    return std::make_shared<InstructionMeleeStance>(
        Summarise("InstructionMeleeResetHitsBuffer", "{0}"),
        [](Engine::Character& character, const Args&) { StanceOn(character).ResetHitsBuffer(); });
}

// Raises the guard directly, without requesting the melee stance. GetBoolMeleeIsBlocking and
// ConditionMeleeIsBlocking read this same guard.
std::shared_ptr<InstructionMeleeStance> InstructionMeleeStartBlocking()
{
    return std::make_shared<InstructionMeleeStance>(
        Summarise("InstructionMeleeStartBlocking", "{0}"),
        [](Engine::Character& character, const Args&) { character.Combat().Block().Raise(); });
}

std::shared_ptr<InstructionMeleeStance> InstructionMeleeStopBlocking()
{
    return std::make_shared<InstructionMeleeStance>(
        Summarise("InstructionMeleeStopBlocking", "{0}"),
        [](Engine::Character& character, const Args&) { character.Combat().Block().Lower(); });
}

// Works on the guard whose last block time ConditionMeleeCompareTimeLastBlock compares; the parry
// and break resets below pair with their conditions in the same way.
std::shared_ptr<InstructionMeleeStance> InstructionMeleeResetBlockTime()
{
    return std::make_shared<InstructionMeleeStance>(
        Summarise("InstructionMeleeResetBlockTime", "{0}"),
        [](Engine::Character& character, const Args&) { character.Combat().Block().ResetBlockTime(); });
}

std::shared_ptr<InstructionMeleeStance> InstructionMeleeResetParryTime()
{
    return std::make_shared<InstructionMeleeStance>(
        Summarise("InstructionMeleeResetParryTime", "{0}"),
        [](Engine::Character& character, const Args&) { character.Combat().Block().ResetParryTime(); });
}

std::shared_ptr<InstructionMeleeStance> InstructionMeleeResetBreakTime()
{
    return std::make_shared<InstructionMeleeStance>(
        Summarise("InstructionMeleeResetBreakTime", "{0}"),
        [](Engine::Character& character, const Args&) { character.Combat().Block().ResetBreakTime(); });
}

std::shared_ptr<InstructionMeleeStance> InstructionMeleeSetDefense(Engine::Scripting::PropertyGetDecimal value)
{
    // The title must be taken before value is moved into the action. The defense is evaluated with
    // the arguments of each run, so a property that changes gives a new value every time.
    const std::string title = Summarise("InstructionMeleeSetDefense", "{0}", EscapeBraces(value.String()));
    return std::make_shared<InstructionMeleeStance>(
        title, [value = std::move(value)](Engine::Character& character, const Args& args) {
            character.Combat().Block().SetDefense(static_cast<float>(value.Get(args)));
        });
}

} // namespace Melee::Scripting
