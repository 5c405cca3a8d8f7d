/*
 * Slides its object along its local forward axis towards a distance that WantedStep works out anew
 * on each update, and back to 0 when there is no targeted blow.
 */
#include "content/units/MeleeStep.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/hits/HitShapes.h"
#include "combat/units/Unit.h"

namespace Vardello::Content {

namespace {

constexpr float ArmsLength = 1.3f;
constexpr float LongestStep = 1.8f;
constexpr float SmoothTime = 0.1f;

} // namespace

void MeleeStep::OnEnable()
{
    // Drops any offset and speed left from before it was disabled.
    step = speed = 0;
    Object().SetLocalPosition({});
}

void MeleeStep::OnUpdate()
{
    const float wanted = WantedStep();
    // Stops the easing within a thousandth, and skips frames without time, by which the damping
    // would divide.
    if (std::abs(wanted - step) < 1e-3f || Time::Delta() <= 0)
        return;
    step = SmoothDamp(step, wanted, speed, SmoothTime, Time::Delta());
    Object().SetLocalPosition(Axis::Forward * step);
}

float MeleeStep::WantedStep() const
{
    if (!fighter->IsPlayingCombo())
        return 0;

    // An area must be seen to start where its telegraph does.
    const Combo::StrikeRef* strike = fighter->comboExecutor->GetStrikeRef();
    const Unit* target = fighter->comboExecutor->CurrentTarget();
    if (!target || !strike || !dynamic_cast<const Combat::Hits::HitVariants::TargetedHit*>(strike->hit.get()))
        return 0;
    // At a distance of 2.5 the step is 1.2; from 3.1 on it stays at 1.8, and within arm's length
    // it is 0.
    return Clamp(fighter->GroundDistanceTo(target->Object().Position()) - ArmsLength, 0.f, LongestStep);
}

} // namespace Vardello::Content
