/*
 * Moves the attack machine between four states that it creates once and reuses. Each entry first
 * writes the weapon, tree, ids, target and skills for the new state, then changes to it, because
 * the exit of the old state and the enter of the new one both read those fields. Entries that
 * start an attack refuse a dead owner, while idle and reaction stay open to him. Cancels and hit
 * calls are passed on to the current state.
 */
#include "legacy/melee/Attacks.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "legacy/melee/AttackSkill.h"
#include "legacy/melee/MeleeStance.h"

namespace Melee {

Attacks::Attacks(MeleeStance& stance, Melee::Input& input)
    : stance(stance), input(input), m_None(std::make_unique<AttackNone>(*this)),
      m_Skill(std::make_unique<AttackSkill>(*this)), m_Charge(std::make_unique<AttackCharge>(*this)),
      m_Reaction(std::make_unique<AttackReaction>(*this))
{
}

// The states go with the machine and its character, so no exit runs: there is nobody left to undo it on.
Attacks::~Attacks() = default;

MeleePhase Attacks::Phase() const
{
    const TAttackState* state = CurrentAttack();
    return state ? state->Phase() : MeleePhase::None;
}

std::optional<float> Attacks::ChargeProgress() const
{
    return Current() == m_Charge.get() ? std::optional<float>(m_Charge->Progress()) : std::nullopt;
}

AttackSkill* Attacks::CurrentSkill() const
{
    return Current() == m_Skill.get() ? m_Skill.get() : nullptr;
}

std::shared_ptr<Skill> Attacks::SkillOf(int id) const
{
    // Each call draws at random among the item's skills, so the entries call it once and keep the
    // result in a field for the state to play.
    const std::shared_ptr<ComboItem> item = Combos ? Combos->Get(id) : nullptr;
    return item ? item->Skill() : nullptr;
}

void Attacks::TargetPrimary()
{
    Engine::Character* character = stance.Character();
    stance.Args().ChangeTarget(character ? character->Combat().Targets().Primary() : nullptr);
}

void Attacks::Enter(TAttackState& state, float duration)
{
    // The duration is set only around the change, so a later entry cannot inherit it. A state that
    // wants it must read it in its enter hook, before it starts any other change.
    EnterDuration = duration;
    Change(state);
    EnterDuration = -1;
}

bool Attacks::RefusesAttack()
{
    const Engine::Character* character = stance.Character();
    // A stance without a character does not refuse; only a dead character does.
    if (!character || !character->IsDead())
        return false;
    input.Cancel();
    return true;
}

void Attacks::ToNone()
{
    Weapon = nullptr;
    Combos = nullptr;
    ChargeId = ComboTree::NODE_INVALID;
    ComboId = ComboTree::NODE_INVALID;
    TargetPrimary();
    ChargeSkill = nullptr;
    ComboSkill = nullptr;
    // Must stay last: AttackNone reads the buffer as it enters and may start a charge or skill at
    // once, which fills the same fields. Anything cleared after this line would wipe that new
    // attack.
    Enter(*m_None);
}

void Attacks::ToCharge(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<ComboTree> combos, ChargeMatch match)
{
    if (RefusesAttack())
        return;
    Weapon = std::move(weapon);
    Combos = std::move(combos);
    ChargeId = match.ChargeId;
    // While charging, ComboId keeps the position from before the charge, so a release that fails
    // as a charge can still be matched as a tap from there.
    ComboId = match.PreviousComboId;
    TargetPrimary();
    ChargeSkill = SkillOf(ChargeId);
    ComboSkill = SkillOf(ComboId);
    Enter(*m_Charge);
}

void Attacks::ToSkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<ComboTree> combos, int comboId)
{
    if (RefusesAttack())
        return;
    Weapon = std::move(weapon);
    Combos = std::move(combos);
    ChargeId = ComboTree::NODE_INVALID;
    ComboId = comboId;
    TargetPrimary();
    // Only the machine's pointer is cleared; a charge state being left still has its own and uses
    // it in its exit.
    ChargeSkill = nullptr;
    ComboSkill = SkillOf(comboId);
    Enter(*m_Skill);
}

void Attacks::ToSkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<Skill> skill, Engine::SceneObject* target)
{
    if (RefusesAttack())
        return;
    Weapon = std::move(weapon);
    // Without a tree or ids the skill has no combo position, and a charge release has no current
    // tree to match in.
    Combos = nullptr;
    ChargeId = ComboTree::NODE_INVALID;
    ComboId = ComboTree::NODE_INVALID;
    if (target)
        stance.Args().ChangeTarget(target);
    else
        TargetPrimary();
    ChargeSkill = nullptr;
    ComboSkill = std::move(skill);
    Enter(*m_Skill);
}

void Attacks::ToReact(Engine::SceneObject* source, std::shared_ptr<Engine::Reaction> reaction,
                      Engine::ReactionInput reactionInput, bool fallback)
{
    // A duration of -1 means none is given, so the reaction's own length and speed decide.
    ToReact(source, std::move(reaction), reactionInput, fallback, -1);
}

void Attacks::ToReact(Engine::SceneObject* source, std::shared_ptr<Engine::Reaction> reaction,
                      Engine::ReactionInput reactionInput, bool fallback, float duration)
{
    Weapon = nullptr;
    Combos = nullptr;
    ChargeId = ComboTree::NODE_INVALID;
    ComboId = ComboTree::NODE_INVALID;
    // The source of the blow becomes the target, in place of the primary one, before the reaction
    // is given the stance's arguments.
    stance.Args().ChangeTarget(source);
    ChargeSkill = nullptr;
    ComboSkill = nullptr;
    ReactionAsset = std::move(reaction);
    ReactionInput = reactionInput;
    ReactionFallback = fallback;
    Enter(*m_Reaction, duration);
}

bool Attacks::TryToCancel()
{
    TAttackState* state = CurrentAttack();
    // True means that the state gave way, not that the machine is idle: entering AttackNone may
    // already have started a buffered attack.
    return !state || state->TryToCancel();
}

void Attacks::ForceCancel()
{
    if (TAttackState* state = CurrentAttack())
        state->ForceCancel();
}

void Attacks::ResetHitsBuffer()
{
    // The hits belong to a playing skill, so in any other state this does nothing.
    if (AttackSkill* skill = CurrentSkill())
        skill->ClearHits();
}

void Attacks::RegisterNonStrikerHit(Engine::Character& target, const std::string& limb)
{
    if (AttackSkill* skill = CurrentSkill())
        skill->RegisterNonStrikerHit(target, limb);
}

} // namespace Melee
