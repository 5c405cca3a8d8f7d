/*
 * Swells and shrinks a target button along a sine wave each frame, while a task sends out a pair
 * of rings from its centre once a second. Setup records the target and its scale and starts the
 * task. Dismissal and destruction both end in Stop, which undoes all of that.
 */
#include "ui/hud/hints/TrainingButtonTutorialHint.h"

#include "engine/tasks/Waits.h"

namespace Vardello::UI::Interaction {

namespace {

/// Radians a second.
constexpr float PulseSpeed = 2.5f;
constexpr float PulseMin = 1;
constexpr float PulseMax = 1.1f;
constexpr float RippleInterval = 1;
constexpr float RippleAlpha = 0.6f;
constexpr float RippleDuration = 0.65f;
constexpr float RippleEndScale = 2.8f;
constexpr float RippleStartDia = 100;

constexpr HintRipples::Settings Ripple{.name = "TutorialRipple",
                                       .picture = {.size = 128, .innerRadius = 46, .outerRadius = 62, .edge = 1.f / 3},
                                       .startDiameter = RippleStartDia,
                                       .endScale = RippleEndScale,
                                       .alpha = RippleAlpha,
                                       .duration = RippleDuration,
                                       .echoDelay = 0.15f,
                                       .sortingOffset = -1};

} // namespace

TrainingButtonTutorialHint::TrainingButtonTutorialHint() : ripples(Ripple) {}

// The button must be at its resting scale here, since this is the scale that the pulse multiplies
// and that Stop gives back.
void TrainingButtonTutorialHint::Setup(RectTransform& buttonRect)
{
    targetRt = buttonRect;
    baseScale = buttonRect.Object().LocalScale();
    StartTask(rippling, RippleLoop());
}

void TrainingButtonTutorialHint::Dismiss()
{
    Stop();
    Object().Destroy();
}

void TrainingButtonTutorialHint::OnUpdate()
{
    if (!targetRt)
        return;
    phase += Time::UnscaledDelta() * PulseSpeed;
    // The sine's -1 to 1 becomes 0 to 1, so the factor runs from 1 to 1.1; phase 0 gives 1.05.
    targetRt->Object().SetLocalScale(baseScale * Lerp(PulseMin, PulseMax, (std::sin(phase) + 1) / 2));
}

Task<> TrainingButtonTutorialHint::RippleLoop()
{
    while (targetRt) {
        // A turn without a parent, or with the hint inactive, emits nothing, but the loop goes on
        // and looks again after the interval.
        if (RectTransform* space = targetRt->Parent(); space && IsActiveAndEnabled())
            ripples.EmitPair(*space, HintLayout::GetCenterInParentSpace(*targetRt, *space));
        co_await Delay(RippleInterval, Clock::Unscaled);
    }
}

void TrainingButtonTutorialHint::Stop()
{
    rippling.Reset();
    ripples.Clear();
    // Emptying the target as it is read means that a second Stop, as when OnDestroy follows
    // Dismiss, leaves the button's scale alone.
    if (RectTransform* target = std::exchange(targetRt, nullptr))
        target->Object().SetLocalScale(baseScale);
}

} // namespace Vardello::UI::Interaction
