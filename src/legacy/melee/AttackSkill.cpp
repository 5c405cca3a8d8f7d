/*
 * Runs one melee attack from entry to exit: entry fixes the arguments, speed and duration, and
 * each update works out the phase from the time that has passed and acts on it. The start of the
 * strike gathers the strikers, strike frames turn their output into blows, and recovery stops them
 * and takes input for the next attack once the skill can be cancelled. Handlers may end or restart
 * the state in mid-frame, so the code holds the skill in a local pointer and walks copies of the
 * striker list. Exit gives the character back its normal movement.
 */
#include "legacy/melee/AttackSkill.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterGestures.h"
#include "engine/character/CharacterMotion.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/HitResolver.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"

#include <algorithm>
#include <stdexcept>

namespace Melee {

namespace {

Engine::Character* CharacterOn(Engine::SceneObject* object)
{
    return object ? object->Find<Engine::Character>() : nullptr;
}

} // namespace

void AttackSkill::WhenEnter()
{
    TAttackState::WhenEnter();
    // Numbers this play, so that ResolveStrikes can tell when a handler has started another one
    // during a blow.
    ++m_Run;
    m_StartTime = CurrentTime();
    // Run gets this object and WhenExit hands the same one to Stop. A new one for each play keeps
    // the end of an earlier attack apart from this one.
    m_Cancel = std::make_shared<CancelMeleeSequence>();
    m_Hits.Reset();
    m_Strikers.clear();
    m_Args = Stance().Args();
    Engine::Character& character = Character();
    character.Combat().Block().Lower();
    character.SetBusy(true);
    const std::shared_ptr<Skill> skill = ComboSkill;
    // Without a skill the character is already marked busy; the next update calls ToNone, and
    // WhenExit clears the mark.
    if (!skill)
        return;
    character.Motion().SetGravityInfluence(GRAVITY_INFLUENCE_KEY, skill->Gravity());
    m_Warp.Reset();
    character.Combat().GetPoise().Reset(skill->GetPoiseArmor(m_Args));
    m_Speed = skill->GetSpeed(m_Args);
    m_Duration = skill->GetDuration(m_Args, m_Speed);
    skill->Run(character, skill->Animation() ? skill->Animation()->length : 0, m_Speed, m_Cancel, m_Args);
    if (skill->DisableCollisionBetweenChars())
        IgnoreTargetCollision(true);
    StartSyncReaction(*skill);
    EventAnticipation.Raise();
}

// Makes the target play the skill's paired reaction from the start of the attack, while the warp
// carries the two into place. Nothing happens for another kind of motion, for a skill without such
// a reaction, or when the target is no character.
void AttackSkill::StartSyncReaction(const Skill& skill)
{
    if (skill.Motion() != MeleeMotion::MotionWarp || !skill.SyncReaction())
        return;
    if (Engine::Character* target = CharacterOn(m_Args.Target()))
        target->Combat().RequestStance<MeleeStance>().PlayReaction(
            &Character().Object(), {Engine::Vec3(0), skill.GetPower(m_Args)}, skill.SyncReaction(), true);
}

void AttackSkill::IgnoreTargetCollision(bool ignore)
{
    Engine::Character* target = CharacterOn(m_Args.Target());
    if (!target || !Character().GetCollider() || !target->GetCollider())
        return;
    Character().Motion().IgnoreCollision(*target, ignore);
    // Set only when the switch was really made, so that WhenExit does not undo one that was
    // skipped for want of a target or a collider.
    collisionIgnored = ignore;
}

// The share is not clamped and passes 1 when the attack runs over its length. A total of zero
// counts as complete, which avoids a division by zero.
float AttackSkill::Progress() const
{
    const float total = m_Duration.Total();
    return total > 0 ? (CurrentTime() - m_StartTime) / total : 1;
}

MeleePhase AttackSkill::Phase() const
{
    const std::shared_ptr<Skill> skill = ComboSkill;
    if (!skill)
        return MeleePhase::None;
    const float elapsed = CurrentTime() - m_StartTime;
    const float t = Progress();
    const AttackRatio ratios = skill->GetPhasesDilatedRatios(m_Speed);
    // An attack of no length is over as soon as it starts; held at t = 1 it would never leave anticipation.
    if (ratios.Strike <= 0 && ratios.Recovery <= 0)
        return t <= 1 && m_Duration.Total() > 0 ? MeleePhase::Anticipation : MeleePhase::None;
    if (t <= ratios.Anticipation)
        return MeleePhase::Anticipation;
    if (t <= ratios.Anticipation + ratios.Strike)
        return MeleePhase::Strike;
    if (elapsed < std::max(m_Duration.Total() - skill->TransitionOut(), m_Duration.AnticipationStrike()))
        return MeleePhase::Recovery;
    return MeleePhase::None;
}

void AttackSkill::WhenUpdate()
{
    if (!ComboSkill) {
        Attacks().ToNone();
        return;
    }
    UpdateMotion();
    const MeleePhase phase = Phase();
    // The end is always seen, also by a skill of no length after one that ended: the last phase seen is kept across
    // skills, and waiting for a change would hold the character in an attack that is over.
    const bool entered = phase != m_PreviousPhase;
    m_PreviousPhase = phase;
    switch (phase) {
    case MeleePhase::None:
        Attacks().ToNone();
        return;
    case MeleePhase::Strike:
        // The entry work comes first, because it gathers the strikers that StrikeFrame walks in
        // this same frame.
        if (entered)
            OnStrikeStart();
        StrikeFrame();
        return;
    case MeleePhase::Recovery:
        if (entered)
            OnRecoveryStart();
        // A recovery entry may have handed the character on (a handler can start another attack).
        if (Attacks().CurrentSkill() == this && CanCancel())
            UpdateInput(Attacks().ComboId);
        return;
    default:
        return;
    }
}

void AttackSkill::UpdateMotion()
{
    const std::shared_ptr<Skill> skill = ComboSkill;
    switch (skill->Motion()) {
    case MeleeMotion::None:
        return;
    case MeleeMotion::RootMotion:
        // Asked again each frame, since the answer depends on how far the attack has come.
        Character().Motion().mayUseRootMotionPosition = skill->CanUseRootMotionPosition(Progress(), m_Speed);
        Character().Motion().mayUseRootMotionRotation = skill->CanUseRootMotionRotation(Progress(), m_Speed);
        return;
    case MeleeMotion::MotionWarp:
        m_Warp.Update(*skill, Progress(), m_Speed, m_Args, Character(), CharacterOn(m_Args.Target()));
        return;
    }
    throw std::invalid_argument("invalid melee motion");
}

bool AttackSkill::CanCancel() const
{
    return !ComboSkill || ComboSkill->CanCancel(Progress(), m_Speed);
}

// Ends the attack only when its progress allows a cancel, and tells the caller whether it did;
// ForceCancel ends it at any point.
bool AttackSkill::TryToCancel()
{
    const bool can = CanCancel();
    if (can)
        Attacks().ToNone();
    return can;
}

void AttackSkill::ForceCancel()
{
    Attacks().ToNone();
}

// Combos set on the attack machine go before the weapon's own tree. The result is null when there
// is neither, and the two hit notices are then not sent.
std::shared_ptr<ComboTree> AttackSkill::WeaponTree() const
{
    if (Attacks().Combos)
        return Attacks().Combos;
    return Attacks().Weapon ? Attacks().Weapon->Combo() : nullptr;
}

void AttackSkill::RaiseUseHit()
{
    if (const std::shared_ptr<ComboTree> tree = WeaponTree())
        Stance().OnUseHit(tree->GetFirstParentId(Attacks().ComboId), tree->GetDepth(Attacks().ComboId));
}

void AttackSkill::RaisePlayHit()
{
    if (const std::shared_ptr<ComboTree> tree = WeaponTree())
        Stance().OnPlayHit(tree->GetFirstParentId(Attacks().ComboId), tree->GetDepth(Attacks().ComboId));
}

void AttackSkill::OnStrikeStart()
{
    const std::shared_ptr<Skill> skill = ComboSkill;
    skill->OnStrike(m_Args);
    RaiseUseHit();
    Engine::Character& character = Character();
    if (skill->Animation())
        character.Gestures().SetSpeed(skill->Animation(), m_Speed.Strike);
    CollectStrikers(*skill);
    const std::vector<Engine::Ref<Striker>> strikers = m_Strikers;
    for (const Engine::Ref<Striker>& striker : strikers)
        if (striker)
            striker->OnBegin(character, skill);
    EventStrike.Raise();
}

// Looks for strikers under the weapon's prop, or under the character itself when the weapon has
// none. The ones that the skill accepts are also registered with the hit records, before the first
// strike frame collects from them.
void AttackSkill::CollectStrikers(const Skill& skill)
{
    const std::shared_ptr<MeleeWeapon> weapon = Attacks().Weapon;
    if (!weapon)
        return;
    m_Strikers.clear();
    Engine::SceneObject* prop = Character().Combat().Prop(*weapon);
    Engine::SceneObject& holder = prop ? *prop : Character().Object();
    for (Striker* striker : holder.FindAllInChildren<Striker>())
        if (skill.Strike().UseStriker(*striker)) {
            m_Strikers.emplace_back(striker);
            m_Hits.Track(striker->Id());
        }
}

void AttackSkill::OnRecoveryStart()
{
    const std::shared_ptr<Skill> skill = ComboSkill;
    if (skill->Animation())
        Character().Gestures().SetSpeed(skill->Animation(), m_Speed.Recovery);
    // The strikers stop before the event goes out, so a handler that starts another attack finds
    // this one's already stopped.
    StopStrikers();
    EventRecovery.Raise();
    RaisePlayHit();
}

void AttackSkill::StopStrikers()
{
    // Walks a copy, which nothing that a stop sets off can change.
    const std::vector<Engine::Ref<Striker>> strikers = m_Strikers;
    for (const Engine::Ref<Striker>& striker : strikers)
        if (striker)
            striker->OnStop();
}

void AttackSkill::StrikeFrame()
{
    // Held for the whole frame: a parry or a handler may end this state, and with it the machine's skill.
    const std::shared_ptr<Skill> skill = ComboSkill;
    // Each striker is asked for at least one prediction, even when the skill gives zero or less.
    const int predictions = std::max(skill->Strike().Predictions(), 1);
    std::vector<StrikeOutput> accepted;
    const std::vector<Engine::Ref<Striker>> strikers = m_Strikers;
    for (const Engine::Ref<Striker>& striker : strikers)
        if (striker)
            m_Hits.Collect(striker->Id(), striker->OnUpdate(predictions), Character().Object(), skill->AllowMultiHit(),
                           skill->AllowMultiTargetHit(), accepted);
    // Blows are resolved only after every striker has reported, so no handler of a blow runs while
    // the strikers are still being walked.
    ResolveStrikes(skill, accepted);
}

void AttackSkill::ResolveStrikes(const std::shared_ptr<Skill>& skill, const std::vector<StrikeOutput>& accepted)
{
    const int run = m_Run;
    const Engine::Ref<Engine::Character> attacker = &Character();
    // Held through the frame: the handlers may end this state or switch the attacker's stance.
    const HitResolver resolver(*attacker, Stance(), skill);
    for (const StrikeOutput& output : accepted) {
        Engine::SceneObject* object = output.Object.Get();
        // An earlier blow in this list may have removed the object or the attacker, so both are
        // checked again for each output.
        if (!object || !attacker)
            continue;
        const Engine::Character* target = Engine::Character::Owning(*object);
        // An attacker that is not the player hits only the player: its blows pass over other
        // characters and plain objects. The player's blows go to any object.
        if (!attacker->IsPlayer() && !(target && target->IsPlayer()))
            continue;
        // Read before the blow, since the object may be gone once its handlers have run.
        const int id = object->InstanceId();
        resolver.Resolve(*object, output.Point, output.Limb);
        // A skill started by a handler of this blow keeps its own records.
        if (m_Run == run)
            m_Hits.Record(output.StrikerOwnerId.Id(), id);
    }
}

// Lands a blow that no striker reported, at the target's own position. It neither reads nor writes
// the hit records, so repeated calls can hit the same target again.
void AttackSkill::RegisterNonStrikerHit(Engine::Character& target, const std::string& limb)
{
    if (const std::shared_ptr<Skill> skill = ComboSkill)
        HitResolver(Character(), Stance(), skill).Resolve(target.Object(), target.Object().Position(), limb, [this] {
            RaiseUseHit();
        });
}

void AttackSkill::ClearHits()
{
    m_Hits.Clear();
}

void AttackSkill::WhenExit()
{
    // Covers an attack left in the middle of its strike. After a normal recovery the list is still
    // filled, so each striker that remains gets OnStop a second time and must bear it.
    StopStrikers();
    Engine::Character& character = Character();
    character.SetBusy(false);
    // Root motion is allowed again whatever the skill's last frame chose, or the next state would
    // inherit a block set by the warp.
    character.Motion().mayUseRootMotionPosition = true;
    character.Motion().mayUseRootMotionRotation = true;
    character.Motion().RemoveGravityInfluence(GRAVITY_INFLUENCE_KEY);
    if (collisionIgnored)
        IgnoreTargetCollision(false);
    if (const std::shared_ptr<Skill> skill = ComboSkill)
        skill->Stop(character, m_Cancel, m_Args);
}

} // namespace Melee
