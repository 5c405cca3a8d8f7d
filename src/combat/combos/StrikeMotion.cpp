/*
 * Turns time and strike progress into small ground steps, a model height and a yaw. A dash is
 * planned once and then followed against the clock, while a lunge is a fixed displacement paid out
 * as the strike's progress grows. The jump raises only the model, so the fighter's own position
 * stays on its path. Stop cancels the ground movement and Land undoes the jump and spin, so a
 * strike that is broken off needs both.
 */
#include "combat/combos/StrikeMotion.h"

#include "combat/Balance/Balance.h"
#include "combat/combos/AnimComboController.h"
#include "combat/combos/ComboTargeting.h"
#include "combat/feedback/StrikeFeedback.h"
#include "combat/units/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace Vardello::Combat {

using namespace Balance::CombatBalance;

namespace {

/// The player lunges only at a target beyond this, and beyond the second only while the stick is held.
constexpr float LungeStartDistance = 3.25f;
constexpr float UnaidedLungeRange = 4;
constexpr float ShortestDash = 0.01f;
constexpr float DashAnimatorSpeed = 1.8f;
constexpr float DashShake = 0.2f;
/// Above this height a jumping fighter cannot be targeted.
constexpr float UntargetableHeight = 1;
constexpr const char* JumpReason = "combo_jump";

// A curve with a single key is constant and would give no motion over the strike, so it counts as
// unset and the built-in shape is used.
bool HasShape(const Curve& curve)
{
    return curve.Keys().size() > 1;
}

float JumpHeight(const Combo::StrikeRef& strikeRef, float progress)
{
    if (HasShape(strikeRef.jumpCurve))
        return strikeRef.jumpArcHeight * strikeRef.jumpCurve.Evaluate(progress);
    // The parabola is cut short, so that the blow comes down from above.
    const float t = 0.92f * progress;
    // 4t(1 - t) peaks at 1 when t is 0.5, at progress 0.54. At progress 1, t is 0.92 and the
    // height is still 4 * 0.92 * 0.08 = 0.29 of the arc; Land removes that rest.
    return 4 * t * (1 - t) * std::max(strikeRef.jumpArcHeight, 0.f);
}

void SetLocalHeight(SceneObject& object, float height)
{
    object.SetLocalPosition(Flat(object.LocalPosition()) + Axis::Up * height);
}

} // namespace

void StrikeMotion::Bind(Unit& fighter, AnimComboController* animation)
{
    owner = &fighter;
    simpleAnim = animation;
}

// The time must come from the same clock that UpdateDashPhase is given later.
float StrikeMotion::TrySetupDashForCurrentStrike(const Combo::StrikeRef& strikeRef, const Unit* target, double now)
{
    if (strikeRef.targetMode == Combo::TargetMode::NonTarget || !target || !target->IsAlive())
        return 0;
    const Vec3 from = owner->Object().Position();
    const Vec3 toTarget = Flat(target->Object().Position() - from);
    const float distance = Length(toTarget);
    const float length = distance - ComboDashStopDist;
    // The cap makes a long dash faster than ComboDashSpeed rather than longer in time.
    const float duration = std::min(length / ComboDashSpeed, ComboDashMaxDuration);
    const bool wanted = strikeRef.dashToTarget || distance > ComboTargeting::HitRadius;
    // A target nearer than the stop distance gives a negative length and so a negative duration,
    // which the last test rejects together with tiny dashes.
    if (!wanted || distance > ComboDashMaxRange || duration <= ShortestDash)
        return 0;

    dash = Dash{from, from + Normalized(toTarget) * length, {now, now + duration}};
    FacePoint(toTarget);
    SetDashLocomotion(true);
    if (simpleAnim && simpleAnim->animator)
        simpleAnim->animator->speed = DashAnimatorSpeed;
    StrikeFeedback::ShakeCamera(*owner, DashShake);
    return duration;
}

void StrikeMotion::UpdateDashPhase(double now)
{
    if (!dash)
        return;
    const Vec3 wanted = Lerp(dash->from, dash->to, SmoothStep(0, 1, dash->time.Progress(now)));
    // Measured from where the fighter really stands, so a step that fell short is made up in the
    // next frame. Once the time is over, progress is 1 and this last step aims at the end point
    // before the dash is dropped.
    const Vec3 delta = Flat(wanted - owner->Object().Position());
    if (SqrLength(delta) > 0.000001f)
        ApplyPosition(delta, "ComboExecutor.Dash");
    if (now >= dash->time.end)
        dash.reset();
    SetDashLocomotion(dash.has_value());
}

void StrikeMotion::BeginStrike()
{
    lunge = {};
    lungeProgressPrev = 0;
    lungeTargetLocked = false;
    // The current height is taken as the resting height, so Land must have run after an earlier
    // jump; otherwise the next arc would start from the raised position.
    if (owner->modelRoot)
        modelBaseLocalY = owner->modelRoot->LocalPosition().y;
}

void StrikeMotion::LungeAt(const Unit& target, Vec3 stick)
{
    const Vec3 toTarget = Flat(target.Object().Position() - owner->Object().Position());
    const float distance = Length(toTarget);
    FacePoint(toTarget);
    // At distance 3.75 the lunge is 0.5 long, or StrikeLungeDistance if that is shorter, with or
    // without the stick. At distance 5 it needs the stick.
    if (distance > LungeStartDistance && (distance <= UnaidedLungeRange || ComboTargeting::IsHeld(stick)))
        lunge = Normalized(toTarget) * std::min(distance - LungeStartDistance, StrikeLungeDistance);
    // The aim locks even when the target is too near or too far for a lunge.
    lungeTargetLocked = true;
}

void StrikeMotion::LungeAlong(Vec3 stick)
{
    if (!ComboTargeting::IsHeld(stick))
        return;
    lunge = Normalized(Flat(stick)) * StrikeLungeDistance;
    FacePoint(lunge);
}

void StrikeMotion::UpdateDashMoveXZ(const Combo::StrikeRef& strikeRef, float progress)
{
    const Curve& curve = strikeRef.dashCurve;
    // Only the part gained since the last call is applied: without a curve, going from progress
    // 0.25 to 0.5 moves a quarter of the lunge. A curve contributes the difference of its two
    // values.
    const float share =
        HasShape(curve) ? curve.Evaluate(progress) - curve.Evaluate(lungeProgressPrev) : progress - lungeProgressPrev;
    lungeProgressPrev = progress;
    if (const Vec3 step = lunge * share; Length(step) > 0.0001f)
        ApplyPosition(step, "ComboExecutor.Lunge");
}

void StrikeMotion::UpdateArcAndSpinModel(const Combo::StrikeRef& strikeRef, float progress)
{
    const float height = JumpHeight(strikeRef, progress);
    SetAirborne(height > UntargetableHeight);
    SceneObject* model = owner->modelRoot;
    if (model && modelBaseLocalY)
        SetLocalHeight(*model, *modelBaseLocalY + height);

    if (std::abs(strikeRef.spinTurns) <= 0.0001f)
        return;
    // Saved once, before the first turn, because later frames would read a rotation that is
    // already spun.
    if (model && !modelBaseLocalRotation)
        modelBaseLocalRotation = model->LocalRotation();
    // Two turns at progress 0.25 add 180 degrees to the fighter's own yaw.
    const float yaw = Yaw(owner->Object().Rotation()) + progress * strikeRef.spinTurns * 360;
    (model ? *model : owner->Object()).SetRotation(Euler(0, yaw, 0));
}

void StrikeMotion::Land()
{
    SetAirborne(false);
    if (SceneObject* model = owner->modelRoot) {
        if (modelBaseLocalY)
            SetLocalHeight(*model, *modelBaseLocalY);
        if (modelBaseLocalRotation)
            model->SetLocalRotation(*modelBaseLocalRotation);
    }
    modelBaseLocalY.reset();
    modelBaseLocalRotation.reset();
}

// The height, the spin and the untargetable mark stay as they are until Land.
void StrikeMotion::Stop()
{
    dash.reset();
    lunge = {};
    lungeTargetLocked = false;
    SetDashLocomotion(false);
}

void StrikeMotion::FacePoint(Vec3 direction)
{
    if (SqrLength(Flat(direction)) >= 0.0001f)
        owner->Object().SetRotation(LookRotation(Flat(direction)));
}

// The player moves through its controller, which also gets the reason. Other units need an agent
// and stay put without one.
void StrikeMotion::ApplyPosition(Vec3 delta, const char* reason)
{
    if (auto* player = dynamic_cast<PlayerController*>(owner.Get()))
        player->ChangePosition(delta, reason);
    else if (owner->agent)
        owner->agent->Warp(owner->Object().Position() + delta);
}

void StrikeMotion::SetAirborne(bool airborne)
{
    // Acting only on a change keeps each SetUntargetable paired with one ClearUntargetable,
    // although the arc calls this every frame.
    if (airborne == jumpUntargetableActive)
        return;
    jumpUntargetableActive = airborne;
    if (airborne)
        owner->SetUntargetable(JumpReason);
    else
        owner->ClearUntargetable(JumpReason);
}

void StrikeMotion::SetDashLocomotion(bool dashing)
{
    if (simpleAnim)
        simpleAnim->dashLocomotionOverride = dashing;
}

} // namespace Vardello::Combat
