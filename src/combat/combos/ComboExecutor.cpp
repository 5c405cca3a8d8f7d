/*
 * Runs a combo as a state machine that advances once per frame: State tells whether a combo is
 * running, Phase how far its current strike has got. StartCombo checks the request and may wait
 * for a preview before StartExecution resets the run. OnUpdate then begins a strike when its time
 * has come, plays its window and lands the impact after it, which moves on to the next strike or
 * finishes. Hits and event listeners can call back into the executor, so state and phase are
 * checked again after such calls.
 */
#include "combat/combos/ComboExecutor.h"

#include "combat/combos/AnimComboController.h"
#include "combat/combos/ComboTargeting.h"
#include "combat/combos/IStrikeInterceptor.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/feedback/ComboPreviewSystem.h"
#include "combat/feedback/StrikeFeedback.h"
#include "combat/hits/StrikeHit.h"
#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/UnitKinds.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace Vardello {

using namespace Combat;

namespace {

/// Unscaled seconds from the last impact until the fighter is back in its stance.
constexpr float FinishTail = 0.25f;

bool IsTargetable(const Unit* unit)
{
    return unit && unit->CanBeTargeted();
}

bool NeedsTarget(const Combo::StrikeRef& strikeRef)
{
    return strikeRef.targetMode == Combo::TargetMode::Target;
}

} // namespace

void ComboExecutor::OnCreate()
{
    if (!ownerUnit)
        ownerUnit = Object().Get<Unit>();
    if (!simpleAnim)
        simpleAnim = Object().Find<AnimComboController>();
    ownerIsPlayer = IsPlayer(ownerUnit);
    // Dereferences the owner, so a Unit must be assigned or present on this object by now.
    motion.Bind(*ownerUnit, simpleAnim);
}

void ComboExecutor::OnDisable()
{
    // A fighter that is put away in mid-cast must not leave its telegraph on the ground.
    if (ownerUnit && !Platform::IsQuitting())
        Cancel();
}

void ComboExecutor::StartCombo(RuntimeCombo* runtimeCombo, Unit* enemy)
{
    // The finishing tail does not count as active, so the next combo can be chained before the
    // pose has recovered.
    if (IsActive() || awaitingPreview)
        return;
    combo = runtimeCombo;
    if (!combo || !combo->IsValid() || !combo->Ready())
        return;
    // A living enemy always becomes the target. Without one, the player keeps the earlier target
    // while it can still be targeted, and otherwise starts with none.
    if (IsLiving(enemy))
        target = enemy;
    else if (!ownerIsPlayer)
        return;
    else if (!IsTargetable(target))
        target = nullptr;

    auto* previews = Service<Systems::ComboPreviewSystem>::Get();
    if (!previews) {
        StartExecution();
        return;
    }
    // The tail of the last combo would forget the target while the preview plays.
    tail.Reset();
    // Set before the call, in case the callback runs at once. Cancel clears the flag, which turns
    // a callback that arrives later into a no-op.
    awaitingPreview = true;
    previews->PlayComboPreviewSequence(combo, [self = Ref<ComboExecutor>(this)] {
        if (self && std::exchange(self->awaitingPreview, false) && self->combo)
            self->StartExecution();
    });
}

void ComboExecutor::StartExecution()
{
    tail.Reset();
    definition = combo->def;
    state = State::Running;
    phase = Phase::Waiting;
    strikeIndex = 0;
    timeline = {};
    hitEnemies.clear();
    // The cooldown starts here and not in StartCombo, so a combo cancelled during its preview does
    // not use it up.
    combo->StartCooldown();
}

void ComboExecutor::OnUpdate()
{
    if (!IsActive())
        return;
    // A listener may start another combo while this one's strike is still in use.
    const std::shared_ptr<const Combo> playing = definition;
    const Combo::StrikeRef& strikeRef = playing->strikes[strikeIndex];
    const double now = Time::PreciseNow(Clock::Scaled);

    if (ownerIsPlayer && !motion.IsAimLocked())
        UpdatePlayerAim(strikeRef);
    motion.UpdateDashPhase(now);
    if (timeline.cast.Contains(now))
        effects.ProcessCast(Time::Delta(), timeline.cast.Progress(now));
    if (phase == Phase::Waiting) {
        if (now <= timeline.nextStrikeAllowed)
            return;
        BeginStrike(strikeRef, now);
    }

    // This can end the combo when a fighter other than the player finds no target. The phase is
    // then Waiting again, and the strike must not go on.
    Retarget();
    if (phase == Phase::Waiting)
        return;
    // Before the window opens, for instance while a dash is still under way, neither branch runs.
    if (timeline.strike.Contains(now))
        PlayStrikeWindow(strikeRef, now);
    else if (now > timeline.strike.end)
        Impact(strikeRef);
}

void ComboExecutor::UpdatePlayerAim(const Combo::StrikeRef& strikeRef)
{
    if (!NeedsTarget(strikeRef))
        return;
    const Vec3 position = ownerUnit->Object().Position();
    const Vec3 stick = PlayerController::ReadInputWorldDir();
    // The current target is kept while the stick is idle and the target can still be aimed at. If
    // a new pick finds nobody, target and facing stay as they are.
    if (ComboTargeting::IsHeld(stick) || !ComboTargeting::CanAimAt(position, target)) {
        Unit* picked = ComboTargeting::PickInDetectByInputDirection(position, stick, target);
        if (!picked)
            return;
        target = picked;
    }
    motion.FacePoint(target->Object().Position() - position);
}

void ComboExecutor::BeginStrike(const Combo::StrikeRef& strikeRef, double now)
{
    strike = definition->GetStrike(strikeIndex);
    const float dashTime = ownerIsPlayer ? motion.TrySetupDashForCurrentStrike(strikeRef, target, now) : 0;
    // The strike is scheduled from the end of the dash: a dash of 0.2 s moves its times back by
    // 0.2 s.
    timeline = StrikeTimeline::Of(strikeRef, now + dashTime);
    if (strikeRef.hit)
        strikeRef.hit->OnStrikeBegin(*this);
    effects.Configure({.unit = ownerUnit, .target = target, .strikeRef = &strikeRef});
    // Fixed once per strike, so a change of the damage stat in mid-strike counts from the next
    // strike on.
    perStrikeDamage = ComputeStrikeDamage();
    phase = Phase::Begun;

    motion.BeginStrike();
    if (NeedsTarget(strikeRef))
        ResolveLungeForStrike();
}

void ComboExecutor::ResolveLungeForEnemy()
{
    if (IsLiving(target))
        motion.FacePoint(target->Object().Position() - ownerUnit->Object().Position());
}

void ComboExecutor::ResolveLungeForStrike()
{
    if (!ownerIsPlayer) {
        ResolveLungeForEnemy();
        return;
    }
    const Vec3 position = ownerUnit->Object().Position();
    const Vec3 stick = PlayerController::ReadInputWorldDir();
    // Unlike the aim update, this also accepts an empty pick: the target is then dropped and the
    // player lunges along the stick.
    target = ComboTargeting::PickInDetectByInputDirection(position, stick, target);
    if (target)
        motion.LungeAt(*target, stick);
    else
        motion.LungeAlong(stick);
}

float ComboExecutor::ComputeStrikeDamage() const
{
    if (!combo)
        return 0;
    const float share = definition->GetStrikeDamageNormalizedWeight(strikeIndex);
    // An enemy takes the spawner's damage first, then the combo's override, then 0. With a share
    // of 0.25 and a spawner damage of 40 the strike deals 10.
    if (const auto* enemy = dynamic_cast<const EnemyController*>(ownerUnit.Get()))
        return share * enemy->SpawnerAttackDamage().value_or(std::max(combo->enemyDamageOverride.value_or(0), 0.f));
    return share * combo->StatValue(ComboStatType::Damage);
}

void ComboExecutor::Retarget()
{
    if (!strike || HasTarget())
        return;
    target = ownerUnit->TryGetCurrentTarget(strike->findRange);
    // The player strikes on without a target. Anyone else stops here without an impact, so
    // OnFinish is raised but OnStrikeEnd is not.
    if (!ownerIsPlayer && !HasTarget()) {
        EndStrike();
        Finish();
    }
}

void ComboExecutor::PlayStrikeWindow(const Combo::StrikeRef& strikeRef, double now)
{
    const float progress = timeline.strike.Progress(now);
    motion.UpdateDashMoveXZ(strikeRef, progress);
    motion.UpdateArcAndSpinModel(strikeRef, progress);
    effects.ProcessStrike(Time::Delta(), progress);
    if (phase == Phase::Begun)
        StartStrikeAnimation(strikeRef);
}

void ComboExecutor::StartStrikeAnimation(const Combo::StrikeRef& strikeRef)
{
    // Advanced before the event is raised: a listener that cancels the combo sets the phase back
    // to Waiting, and the check below then skips the animation and the pose lock.
    phase = Phase::Animating;
    OnStrikeStart.Raise(*this);
    if (!simpleAnim || phase != Phase::Animating)
        return;
    simpleAnim->PlayStrike(strike, strikeRef);
    simpleAnim->SetCombatPoseLock(true, AnimComboController::ShouldCompensateFootSliding(strikeRef),
                                  AnimComboController::ResolveFootPlantMode(strikeRef));
}

void ComboExecutor::Impact(const Combo::StrikeRef& strikeRef)
{
    // The target may have died since the strike began, so a targeted strike searches once more
    // before it counts as a miss.
    if (NeedsTarget(strikeRef) && !IsLiving(target) && strike)
        if (Unit* found = ownerUnit->TryGetCurrentTarget(strike->findRange); IsLiving(found))
            target = found;

    // The hit may cancel this very combo: the kill that completes a quest can start a dialogue.
    const Strike* landed = strike;
    const int victims = !NeedsTarget(strikeRef) || IsLiving(target) ? ApplyHit(strikeRef) : 0;
    effects.OnImpact();
    if (victims == 0) {
        StrikeFeedback::PlayWhiff(*ownerUnit, landed);
    } else {
        StrikeFeedback::ShakeCamera(*ownerUnit, strikeRef.cameraShakeImpulse);
        if (ownerIsPlayer)
            RewardPlayerHit(victims);
    }
    // Waiting means that the hit cancelled this run, and perhaps started another. Checking
    // IsActive would not tell a new run from this one, whose strike has already been ended.
    if (phase == Phase::Waiting)
        return;

    EndStrike();
    OnStrikeEnd.Raise(*this);
    // A listener may have cancelled, and then the index must not move. With three strikes the
    // index goes 0, 1, 2, and reaching 3 finishes the combo.
    if (IsActive() && ++strikeIndex >= definition->StrikeCount())
        Finish();
}

int ComboExecutor::ApplyHit(const Combo::StrikeRef& strikeRef)
{
    const float plainDamage = perStrikeDamage;
    // The insertion succeeds only the first time a target is struck in this run. A bonus of 0.5
    // then raises 20 damage to 30 for this one Apply, which can read it through
    // CurrentStrikeDamage; the plain value is put back afterwards.
    if (ownerIsPlayer && target && combo && hitEnemies.insert(target->Object().InstanceId()).second)
        perStrikeDamage *= 1 + std::max(combo->StatValue(ComboStatType::FirstHitBonus), 0.f);
    const int victims = strikeRef.hit ? strikeRef.hit->Apply(*this) : 0;
    perStrikeDamage = plainDamage;
    return victims;
}

void ComboExecutor::RewardPlayerHit(int victims)
{
    StrikeFeedback::Vibrate(victims);
    if (simpleAnim)
        simpleAnim->PlayHitSlowMotion();
    // One strike counts as one use, however many victims it had. Cancelling leaves combo and
    // definition set, so a hit that ended the combo still counts.
    if (combo && combo->Mastery() && definition->category != ComboCategory::Base)
        combo->Mastery()->AddUse();
}

void ComboExecutor::EndStrike()
{
    phase = Phase::Waiting;
    effects.OnFinish();
    motion.Land();
}

void ComboExecutor::Finish()
{
    state = State::FinishingTail;
    motion.Stop();
    // Scheduled before OnFinish is raised: a listener that starts the next combo resets the tail,
    // and this call can no longer make that new run idle.
    Tweens::DelayedCall(tail, FinishTail, [this] { BecomeIdle(); }).Unscaled().LinkTo(*this);
    OnFinish.Raise();
}

void ComboExecutor::Cancel()
{
    // Cleared before the check below, because the state may still be Idle while a preview plays.
    // Such a cancel raises no OnFinish.
    awaitingPreview = false;
    if (!IsExecuting())
        return;
    tail.Reset();
    EndStrike();
    motion.Stop();
    BecomeIdle();
    OnFinish.Raise();
}

void ComboExecutor::BecomeIdle()
{
    state = State::Idle;
    strike = nullptr;
    // Until this point the target is remembered, so a combo that the player chains during the tail
    // can go on against the same enemy.
    target = nullptr;
    if (simpleAnim)
        simpleAnim->RestoreLocomotionSpeed();
}

bool ComboExecutor::HasTarget() const
{
    const Combo::StrikeRef* strikeRef = GetStrikeRef();
    return (strikeRef && !NeedsTarget(*strikeRef)) || IsTargetable(target);
}

const Combo::StrikeRef* ComboExecutor::GetStrikeRef() const
{
    // A running combo is read from the definition held for the run. Otherwise the last combo
    // offered is used, with whatever index the last run left behind.
    const Combo* current = IsActive() ? definition.get() : combo ? combo->def.get() : nullptr;
    return current ? current->GetStrikeRef(strikeIndex) : nullptr;
}

float ComboExecutor::GetEffectiveHitRadius()
{
    return ComboTargeting::HitRadius;
}

float ComboExecutor::GetEffectiveDetectRadius()
{
    return ComboTargeting::DetectRadius;
}

void ComboExecutor::RegisterInterceptor(IStrikeInterceptor* interceptor)
{
    if (interceptor && std::count(strikeInterceptors.begin(), strikeInterceptors.end(), interceptor) == 0)
        strikeInterceptors.emplace_back(interceptor);
}

void ComboExecutor::UnregisterInterceptor(const IStrikeInterceptor* interceptor)
{
    std::erase(strikeInterceptors, interceptor);
}

} // namespace Vardello
