/*
 * Turns a fighter's movement, strikes and hits into animator parameters, cross-fades and playback
 * speed. In each update a locked pose takes precedence over a dash, and a dash over measured
 * movement. Strikes, hit slow motion and RestoreLocomotionSpeed all write the same animator speed,
 * so the last writer wins and a pending slow motion must be cancelled before a strike sets its
 * own. The owner and the foot compensator are searched for on first need and then kept.
 */
#include "combat/combos/AnimComboController.h"

#include "combat/units/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"

namespace Vardello {

namespace {

constexpr AnimatorId MoveX("MoveX");
constexpr AnimatorId MoveY("MoveY");
constexpr AnimatorId SpeedMult("LocomotionSpeedMult");
constexpr AnimatorId Mirror("Mirror");

// Stands in for zero as the smallest time step, strike duration and hit point, which keeps the
// divisions finite.
constexpr float Instant = 0.0001f;
constexpr float StrikeFadeShare = 0.2f;
constexpr float ShortestStrikeFade = 0.08f;
constexpr float LatestHitPoint = 1.5f;
constexpr float DashSpeedMult = 2.5f;
constexpr float HitReactionFade = 0.05f;
constexpr float HitReactionSeconds = 0.43f;
constexpr float HitSlowMotionSpeed = 0.1f;
constexpr float HitSlowMotionSeconds = 0.08f;

} // namespace

void AnimComboController::OnCreate()
{
    if (!animator)
        animator = Object().Find<Animator>();
    if (!target)
        target = Object();
    // Called for its side effect of finding or adding the compensator. It has to follow the lines
    // above, because it passes the animator on.
    Compensator();
}

void AnimComboController::OnEnable()
{
    // Without this, a move made while the component was disabled would show up as one very fast
    // step.
    if (target)
        lastPos = target->Position();
}

void AnimComboController::OnDisable()
{
    if (footPlantCompensator)
        footPlantCompensator->EndPlant();
    combatPoseLocked = false;
    hitLayerFade.Kill(KillMode::Complete);
    slowMotionEnd.Kill(KillMode::Complete);
}

void AnimComboController::OnUpdate()
{
    if (!target || !animator)
        return;
    const float dt = Time::Delta() > 0 ? Time::Delta() : Instant;
    // The last position is replaced even while the pose is locked or a dash plays, so the distance
    // covered then does not pile up into a burst of speed afterwards.
    const Vec3 step = Flat(target->Position() - std::exchange(lastPos, target->Position()));

    if (combatPoseLocked && lockLocomotionParamsDuringCombat) {
        currentLocomotionSpeed = 1;
        animator->SetFloat(MoveX, 0, combatLockDampTime, dt);
        animator->SetFloat(MoveY, 0, combatLockDampTime, dt);
        animator->SetFloat(SpeedMult, 1);
    } else if (dashLocomotionOverride) {
        SetLocomotion(0, 1, DashSpeedMult);
    } else {
        FollowMovement(step / dt, dt);
    }
    // During a strike the model may be spinning, and the rig has to turn with it.
    if (!combatPoseLocked)
        animator->Object().SetRotation(target->Rotation());
}

void AnimComboController::FollowMovement(Vec3 velocity, float dt)
{
    // The direction is taken relative to where the target faces, so walking backwards gives a
    // negative MoveY. Above 1 m/s along an axis the parameter stays at its limit, and only
    // SpeedMult shows the extra speed.
    const Vec3 local = target->InverseTransformDirection(velocity);
    animator->SetFloat(MoveX, Clamp(local.x, -1.f, 1.f), movementDampTime, dt);
    animator->SetFloat(MoveY, Clamp(local.z, -1.f, 1.f), movementDampTime, dt);

    const float pace = Length(velocity) / animationBaseSpeed;
    const bool inCombat = owner && owner->AggroTarget();
    const float limitedPace = inCombat ? Clamp(pace, minCombatSpeedMult, maxCombatSpeedMult)
                                       : Clamp(pace, minNonCombatSpeedMult, maxNonCombatSpeedMult);
    // Standing still aims for 1 and not for the lower limit, so that an idle clip plays at its own
    // pace. At 3 m/s with a base speed of 1.5 the pace is 2; a step of 0.02 s covers 0.3 of the
    // way, from 1 to 1.3.
    currentLocomotionSpeed = Lerp(currentLocomotionSpeed, pace == 0 ? 1 : limitedPace, dt * speedLerpRate);
    animator->SetFloat(SpeedMult, currentLocomotionSpeed);
}

void AnimComboController::SetLocomotion(float moveX, float moveY, float speedMult)
{
    animator->SetFloat(MoveX, moveX);
    animator->SetFloat(MoveY, moveY);
    animator->SetFloat(SpeedMult, speedMult);
}

void AnimComboController::FadeState(const std::string& state, float duration, float hitPoint)
{
    if (!animator)
        return;
    // The slow motion of the last hit would end by setting a speed that is wrong for this strike.
    slowMotionEnd.Kill();
    currentStateName = state;
    // A fifth of the strike, within limits: 0.6 s fades for 0.12 s, 0.3 s is raised to 0.08 and 2
    // s is cut to 0.2.
    animator->CrossFadeInFixedTime(state, Clamp(duration * StrikeFadeShare, ShortestStrikeFade, fadeDuration), layer);
    // A step of no time lets the cross-fade take effect, so that the length read next belongs to
    // the new state.
    animator->Update(0);
    const float clipLength = animator->NextState(layer).value_or(animator->CurrentState(layer)).length;
    // A clip of 1.2 s with its hit point at 0.5 has to cover 0.6 s; for a duration of 0.3 s that
    // takes a speed of 2.
    animator->speed = clipLength * Clamp(hitPoint, Instant, LatestHitPoint) / std::max(duration, Instant);
}

void AnimComboController::PlayStrike(const Combat::Strike* strike, const Combo::StrikeRef& strikeRef)
{
    if (!animator)
        return;
    animator->SetBool(Mirror, strikeRef.mirrorAnimation);
    FadeState(strike ? strike->stateName : "", strikeRef.duration, strike ? strike->hitPoint : 1);
}

void AnimComboController::SetCombatPoseLock(bool locked, bool compensateFeet, CombatFootPlantMode footPlantMode)
{
    combatPoseLocked = locked;
    if (target)
        lastPos = target->Position();
    if (CombatFootPlantCompensator* compensator = Compensator()) {
        // Planting needs the lock, the component's own setting and the caller's consent. In any
        // other case a plant still in progress ends, also when a new strike locks the pose again.
        if (locked && compensateCombatFootSliding && compensateFeet)
            compensator->BeginPlant(footPlantMode);
        else
            compensator->EndPlant();
    }
    if (!locked)
        return;
    // Cleared so that a dash cut short by a strike does not resume once the pose is free.
    dashLocomotionOverride = false;
    if (animator) {
        currentLocomotionSpeed = 1;
        // Set at once, without damping, so that the strike does not start with leftover running.
        SetLocomotion(0, 0, 1);
    }
}

void AnimComboController::RestoreLocomotionSpeed()
{
    if (!animator)
        return;
    SetCombatPoseLock(false);
    animator->speed = 1;
}

void AnimComboController::PlayHitReaction()
{
    if (!animator || hitLayer < 0)
        return;
    animator->CrossFade("HitReaction", HitReactionFade, hitLayer);
    animator->SetLayerWeight(hitLayer, 1);
    // An earlier fade would go on lowering the weight that was just set to 1, so a second hit has
    // to stop it first.
    hitLayerFade.Kill();
    hitLayerFade = Tweens::Float(*this, 1, 0, HitReactionSeconds, [this](float weight) {
                       animator->SetLayerWeight(hitLayer, weight);
                   }).LinkTo(*animator);
}

void AnimComboController::PlayHitSlowMotion()
{
    if (!animator)
        return;
    animator->speed = HitSlowMotionSpeed;
    // Otherwise the timer of an earlier hit would end this slow motion too soon.
    slowMotionEnd.Kill();
    const auto restore = [this] { animator->speed = 1; };
    // Runs on unscaled time, so a change of the game's time scale does not stretch the 0.08 s.
    slowMotionEnd = Tweens::DelayedCall(*this, HitSlowMotionSeconds, restore, Clock::Unscaled).LinkTo(*animator);
}

void AnimComboController::SetDashLocomotion(float forwardAmount)
{
    if (animator && !combatPoseLocked)
        SetLocomotion(0, forwardAmount, currentLocomotionSpeed);
}

Unit* AnimComboController::Owner()
{
    // Only a found unit is kept; while there is none, each call searches again.
    if (!owner)
        owner = Object().FindInParents<Unit>();
    return owner;
}

CombatFootPlantCompensator* AnimComboController::Compensator()
{
    if (footPlantCompensator)
        return footPlantCompensator;
    Unit* unit = Owner();
    // Inactive children are searched too, so that a compensator that is switched off is found and
    // not added a second time.
    auto* found = unit ? unit->Object().FindInChildren<CombatFootPlantCompensator>(Inactive::Include) : nullptr;
    if (!found)
        found = Object().FindInParents<CombatFootPlantCompensator>();
    if (!found && unit)
        found = &unit->Object().Add<CombatFootPlantCompensator>();
    if (found)
        found->Configure(animator, unit ? unit->modelRoot.Get() : nullptr);
    footPlantCompensator = found;
    return found;
}

bool AnimComboController::ShouldCompensateFootSliding(const Combo::StrikeRef& strikeRef)
{
    // The hints match anywhere in the key, so a name such as "pair_punch" counts as "air" and
    // switches the compensation off.
    return strikeRef.jumpArcHeight <= 0 && std::abs(strikeRef.spinTurns) <= 0.0001f &&
           !ContainsIgnoreCase(strikeRef.key, "jump") && !ContainsIgnoreCase(strikeRef.key, "air");
}

CombatFootPlantMode AnimComboController::ResolveFootPlantMode(const Combo::StrikeRef& strikeRef)
{
    const auto says = [&](std::string_view hint) { return ContainsIgnoreCase(strikeRef.key, hint); };
    const bool leftKick = says("leg_l") || says("l_leg");
    // The foot that does not kick stays planted, and mirroring swaps the two. A left kick plants
    // the right foot, and the left one when mirrored. A key that hints at both sides counts as a
    // left kick.
    if (leftKick || says("leg_r") || says("r_leg"))
        return leftKick != strikeRef.mirrorAnimation ? CombatFootPlantMode::RightFoot : CombatFootPlantMode::LeftFoot;
    return says("leg") ? CombatFootPlantMode::Auto : CombatFootPlantMode::BothFeet;
}

} // namespace Vardello
