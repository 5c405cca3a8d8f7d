/*
 * Plays one strike on a dummy by checking the unscaled clock against a StrikeTimeline in each
 * update. Cast and strike effects follow their windows, the animation starts once inside the
 * strike window, and passing the end of that window shakes the camera and stops the preview.
 */
#include "combat/feedback/ComboPreviewer.h"

#include "combat/combos/AnimComboController.h"
#include "combat/feedback/StrikeFeedback.h"
#include "engine/navigation/NavAgent.h"

namespace Vardello::Combat {

void PreviewUnit::OnCreate()
{
    // With its agent off, the dummy is not moved by navigation.
    if (agent)
        agent->SetEnabled(false);
}

void ComboPreviewer::OnCreate()
{
    if (!simpleAnim)
        simpleAnim = Object().FindInChildren<AnimComboController>();
    if (!previewUnit)
        previewUnit = Object().FindInChildren<PreviewUnit>();
}

void ComboPreviewer::StartPreview(const Strike* strike, const Combo::StrikeRef* strikeRef)
{
    // A bad request leaves a preview that is already running untouched.
    if (!strike || !strikeRef) {
        Log::Error("[ComboPreviewer] Strike or StrikeRef is null");
        return;
    }
    currentStrike = strike;
    currentStrikeRef = strikeRef;
    animationStarted = false;
    timeline = StrikeTimeline::Of(*strikeRef, Time::PreciseNow(Clock::Unscaled));
    effects.Configure({.unit = previewUnit, .strikeRef = strikeRef, .isPreview = true});
}

void ComboPreviewer::StopPreview()
{
    currentStrike = nullptr;
    currentStrikeRef = nullptr;
    effects.OnFinish();
}

void ComboPreviewer::OnUpdate()
{
    if (!IsPlaying())
        return;
    const double now = Time::PreciseNow(Clock::Unscaled);
    // Not an either-or with the strike window: for a Cast the two overlap, and both effects are
    // processed in the overlap.
    if (timeline.cast.Contains(now))
        effects.ProcessCast(Time::UnscaledDelta(), timeline.cast.Progress(now));
    if (timeline.strike.Contains(now)) {
        effects.ProcessStrike(Time::UnscaledDelta(), timeline.strike.Progress(now));
        // The exchange lets only the first frame inside the window start the animation;
        // StartPreview arms it again.
        if (!std::exchange(animationStarted, true))
            StartAnimation();
    } else if (now > timeline.strike.end) {
        // Must come before StopPreview, which clears the strike reference that holds the impulse.
        if (previewUnit)
            StrikeFeedback::ShakeCamera(*previewUnit, currentStrikeRef->cameraShakeImpulse);
        StopPreview();
    }
}

void ComboPreviewer::StartAnimation()
{
    if (simpleAnim)
        simpleAnim->PlayStrike(currentStrike, *currentStrikeRef);
    else
        Log::Error("[ComboPreviewer] simpleAnim is null!");
}

} // namespace Vardello::Combat
