/*
 * The shared input handling of the attack states, and the idle, charge and reaction states
 * themselves. A buffered key is taken from the input, matched against the combo trees of the
 * equipped melee weapons, and turned into a move of the machine to a charge or a skill. The
 * machine's fields carry the weapon, tree, ids and skills across that move, and they are written
 * before the old state exits and the new one enters. A move may happen inside an enter or update
 * hook, so code that follows one must not assume that its state is still current.
 */
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterGestures.h"
#include "engine/character/CharacterMotion.h"
#include "engine/character/CharacterStates.h"
#include "legacy/melee/Attacks.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Skill.h"

#include <algorithm>

namespace Melee {

void TAttackState::WhenEnter()
{
    // The state keeps its own pointers because the machine overwrites its fields before this
    // state's exit runs. AttackCharge needs its old ChargeSkill then, to stop the right layer.
    ChargeSkill = attacks.ChargeSkill;
    ComboSkill = attacks.ComboSkill;
}

MeleeStance& TAttackState::Stance() const
{
    return attacks.Stance();
}

Engine::Character& TAttackState::Character() const
{
    return *attacks.Stance().Character();
}

float TAttackState::CurrentTime() const
{
    return Character().Time();
}

bool TAttackState::VisitMeleeTrees(const TreeVisit& visit)
{
    // A copy: a transition may change what the character holds.
    const std::vector<Engine::EquippedWeapon> equipped = Character().Combat().Equipped();
    for (const Engine::EquippedWeapon& held : equipped) {
        auto weapon = std::dynamic_pointer_cast<MeleeWeapon>(held.weapon);
        std::shared_ptr<ComboTree> tree = weapon ? weapon->Combo() : nullptr;
        // A held item that is no melee weapon, or has no tree, is passed over. A visit that
        // returns true may have changed the state, so the search stops there.
        if (tree && visit(std::move(weapon), std::move(tree)))
            return true;
    }
    return false;
}

bool TAttackState::UpdateCharge(int previousComboId)
{
    // The charge leaves the buffer before any tree is asked, so one that matches nothing is gone
    // and is not tried again next frame.
    if (!attacks.Input().ConsumeCharge())
        return false;
    return VisitMeleeTrees([&](std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<ComboTree> tree) {
        const ChargeMatch match = tree->MatchCharge(previousComboId, attacks.Input(), Stance().Args());
        // A match without a skill counts as no match, which lets the next equipped weapon try.
        if (!HasSkill(*tree, match.ChargeId))
            return false;
        attacks.ToCharge(std::move(weapon), std::move(tree), match);
        return true;
    });
}

bool TAttackState::UpdateExecute(int previousChargeId, int previousComboId)
{
    float chargeDuration = -1;
    if (!attacks.Input().ConsumeExecute(chargeDuration))
        return false;
    // A charge release is tried first, and only in the tree the machine is already in, with the
    // weapon that goes with it. A release that matches no charge item there falls through to the
    // taps of all equipped weapons.
    if (const std::shared_ptr<ComboTree> tree = attacks.Combos) {
        const int id = tree->MatchExecuteCharge(previousChargeId, attacks.Input(), chargeDuration, Stance().Args());
        if (HasSkill(*tree, id)) {
            attacks.ToSkill(attacks.Weapon, tree, id);
            return true;
        }
    }
    const bool matched = VisitMeleeTrees([&](std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<ComboTree> tree) {
        const int id = tree->MatchExecuteTap(previousComboId, attacks.Input(), Stance().Args());
        if (!HasSkill(*tree, id))
            return false;
        attacks.ToSkill(std::move(weapon), std::move(tree), id);
        return true;
    });
    // An execute that matches nothing ends the attack.
    if (!matched)
        attacks.ToNone();
    // True even after ToNone: the key was used and the machine has moved, so AttackCharge must not
    // end the attack a second time.
    return true;
}

bool TAttackState::HasSkill(const ComboTree& tree, int id)
{
    const std::shared_ptr<ComboItem> item = tree.Get(id);
    // The skill drawn here only proves that there is one. The machine draws again through SkillOf
    // when it moves, so this draw is not the one played.
    return item && item->Skill();
}

void TAttackState::UpdateInput(int comboId)
{
    // A dead owner's keys are dropped unread, so that no use of them is reported either.
    if (attacks.RefusesAttack())
        return;
    if (attacks.Input().HasChargeInQueue())
        UpdateCharge(comboId);
    // The charge may have changed the state; the execute reads the machine as it is now.
    if (attacks.Input().HasExecuteInQueue())
        UpdateExecute(comboId, comboId);
}

void AttackNone::WhenEnter()
{
    TAttackState::WhenEnter();
    // Keys buffered during the previous state are read on entry, so a follow-up attack can start
    // without waiting for an update.
    UpdateInput(Attacks().ComboId);
}

void AttackNone::WhenUpdate()
{
    UpdateInput(Attacks().ComboId);
}

void AttackCharge::WhenEnter()
{
    TAttackState::WhenEnter();
    m_StartTime = CurrentTime();
    const std::shared_ptr<ComboItem> item = Attacks().Combos ? Attacks().Combos->Get(Attacks().ChargeId) : nullptr;
    m_AutoRelease = item && item->AutoRelease();
    // Read once on entry, so the automatic release and Progress work with one fixed value for the
    // whole charge. Without an item it is 0.
    m_Timeout = item ? item->GetTimeout(Stance().Args()) : 0;
    Character().Combat().Block().Lower();
    Character().SetBusy(true);
    m_HasState = ChargeSkill && ChargeSkill->ChargeState() != nullptr;
    if (m_HasState) {
        Engine::OverlaySettings settings;
        settings.delay = DELAY;
        settings.transitionIn = ChargeSkill->TransitionIn();
        settings.transitionOut = ChargeSkill->TransitionOut();
        Character().States().SetState(ChargeSkill->ChargeLayer(), ChargeSkill->ChargeState(), settings);
    }
    // Stays last, since it may leave the state at once, and WhenExit then relies on the busy flag,
    // m_HasState and the overlay set above.
    UpdateChargeInput();
}

bool AttackCharge::UpdateChargeInput()
{
    Melee::Input& input = Attacks().Input();
    // An automatic release is fed in as an execute of the held key, so it takes the same path as a
    // real one. With a timeout of 1 and a start at 12.0, it comes on the first update at 13.0 or
    // later.
    if (m_AutoRelease && m_Timeout <= CurrentTime() - m_StartTime)
        input.InputExecute(input.ChargeKey());
    if (input.HasChargeInQueue())
        return UpdateCharge(Attacks().ChargeId);
    // An empty buffer is no failure: the key is still held and the charge goes on.
    if (!input.HasExecuteInQueue())
        return true;
    return UpdateExecute(Attacks().ChargeId, Attacks().ComboId);
}

void AttackCharge::WhenUpdate()
{
    if (!UpdateChargeInput())
        Attacks().ToNone();
}

void AttackCharge::WhenExit()
{
    Character().SetBusy(false);
    // The machine's fields already describe the next state here, so ComboId tells whether a skill
    // follows the charge.
    const std::shared_ptr<ComboItem> next = Attacks().Combos ? Attacks().Combos->Get(Attacks().ComboId) : nullptr;
    const std::shared_ptr<Skill> following = next ? next->Skill() : nullptr;
    if (!ChargeSkill || Character().States().IsFree(ChargeSkill->ChargeLayer()) || !m_HasState)
        return;
    // With a skill to follow, the stop is timed by that skill's transition in and has no
    // transition of its own. Otherwise the charge lingers for MIN_CHARGE_DURATION and leaves by
    // its own transition out.
    if (following)
        Character().States().Stop(ChargeSkill->ChargeLayer(), following->TransitionIn(), 0);
    else
        Character().States().Stop(ChargeSkill->ChargeLayer(), Melee::Attacks::MIN_CHARGE_DURATION,
                                  ChargeSkill->TransitionOut());
}

float AttackCharge::Progress() const
{
    // A timeout of 0 counts as full and avoids a division by zero. With a timeout of 2, a charge
    // held for 0.5 gives 0.25, and one held for 3 is clamped to 1.
    return m_Timeout > 0 ? std::clamp((CurrentTime() - m_StartTime) / m_Timeout, 0.f, 1.f) : 1.f;
}

bool AttackCharge::TryToCancel()
{
    Attacks().ToNone();
    return true;
}

void AttackCharge::ForceCancel()
{
    Attacks().ToNone();
}

void AttackReaction::WhenEnter()
{
    TAttackState::WhenEnter();
    // Valid only while the machine is entering this state; Attacks::Enter puts it back to -1
    // afterwards.
    const float duration = Attacks().EnterDuration;
    m_StartTime = CurrentTime();
    m_Args = Stance().Args();
    Character().SetBusy(true);
    Engine::ReactionOutput output;
    if (Attacks().ReactionFallback)
        output = Character().Combat().PlayHitReaction(Attacks().ReactionInput, m_Args, Attacks().ReactionAsset);
    else if (Attacks().ReactionAsset && Attacks().ReactionAsset->CanRun(Character(), m_Args, Attacks().ReactionInput))
        output = Attacks().ReactionAsset->Run(Character(), m_Args, Attacks().ReactionInput);
    // Nothing could be played. ToNone runs this state's exit, which clears the busy flag, and the
    // return keeps the lines below from writing to a state already left.
    if (!output.reaction) {
        Attacks().ToNone();
        return;
    }
    m_CancelTime = output.cancelTime;
    const float own = output.speed > 0 ? output.length / output.speed : 0;
    // A given duration, even 0, replaces the reaction's own. The transition out is taken off so
    // that the blend ends on time: length 1.2 at speed 1.5 is 0.8, less a transition of 0.2 leaves
    // 0.6.
    m_CurrentDuration = std::max((duration >= 0 ? duration : own) - output.transitionOut, 0.f);
    m_CurrentReaction = output.reaction;
    Character().Motion().SetGravityInfluence(GRAVITY_INFLUENCE_KEY, output.gravity);
}

void AttackReaction::WhenUpdate()
{
    if (CurrentTime() - m_StartTime > m_CurrentDuration)
        Attacks().ToNone();
}

void AttackReaction::WhenExit()
{
    Character().SetBusy(false);
    Character().Motion().RemoveGravityInfluence(GRAVITY_INFLUENCE_KEY);
    if (m_CurrentReaction)
        Character().Gestures().Stop(0, m_CurrentReaction->transitionOut);
}

bool AttackReaction::TryToCancel()
{
    // The cancel time counts from the start of the reaction; until then the reaction refuses, and
    // only ForceCancel ends it early.
    if (CurrentTime() < m_StartTime + m_CancelTime)
        return false;
    Attacks().ToNone();
    return true;
}

void AttackReaction::ForceCancel()
{
    Attacks().ToNone();
}

} // namespace Melee
