/*
 * Plays a training action on the dummy and then returns it to idle. PlayAction pauses the
 * timeline, starts the animation and sets a timer; the clip's end event or that timer, whichever
 * comes first, leads to OnTrainingActionEnd, which undoes all this. The flag processAction makes
 * the ending run once per action.
 */
#include "economy/slot_trainer/PlayerTrainingDummy.h"

#include "economy/slot_trainer/TimelineConfigurator.h"
#include "engine/animation/Animator.h"

namespace Vardello::Training {

namespace {

// Keeps the speed below finite: a duration of 0 becomes 0.01, so the speed is 100.
constexpr float MinActionDuration = 0.01f;

void PlayAll(const std::vector<ExternalAnimatorAction>& actions)
{
    for (const auto& [animator, stateName] : actions)
        if (animator && !stateName.empty())
            animator->Play(stateName);
}

} // namespace

void PlayerTrainingDummy::OnCreate()
{
    if (!timelineConfigurator)
        timelineConfigurator = Object().FindInParents<Utils::TimelineConfigurator>();
    if (animator)
        animator->OnClipEvent.Subscribe(*this, [this](std::string_view event) {
            if (event == ActionEndEvent)
                OnTrainingActionEnd();
        });
}

void PlayerTrainingDummy::OnEnable()
{
    // Only the first enabling records the pose, so a later one cannot take a displaced pose for
    // home.
    if (!homePose)
        homePose = Pose{Object().LocalPosition(), Object().LocalRotation()};
}

void PlayerTrainingDummy::PlayIdle()
{
    if (!animator || idleStateName.empty() || !Object().IsActiveInHierarchy())
        return;
    RestorePose();
    animator->speed = 1;
    animator->CrossFadeInFixedTime(idleStateName, idleTransitionDuration);
}

void PlayerTrainingDummy::PlayAction(float duration)
{
    duration = std::max(duration, MinActionDuration);
    if (timelineConfigurator)
        timelineConfigurator->Pause();

    if (animator && !actionStateName.empty()) {
        RestorePose();
        // This fits a clip of one second to the duration: at 2 seconds the speed is 0.5.
        animator->speed = 1 / duration;
        if (resetActionOnPlay)
            animator->CrossFadeInFixedTime(actionStateName, actionTransitionDuration, animatorLayer);
        else
            animator->CrossFade(actionStateName, actionTransitionDurationNormalized, animatorLayer);
        SetActionLayerWeight(1);
    }
    PlayAll(onPlayActions);

    processAction = true;
    // The timer of an earlier action must go, or it would end this one too soon.
    fallbackTimer.Kill();
    fallbackTimer = Tweens::DelayedCall(*this, duration, [this] { OnTrainingActionEnd(); });
}

void PlayerTrainingDummy::OnTrainingActionEnd()
{
    // Later signals for the same action, and end events outside one, stop here.
    if (!std::exchange(processAction, false))
        return;
    fallbackTimer.Kill();
    if (animator) {
        animator->speed = 1;
        SetActionLayerWeight(0);
    }
    PlayAll(onEndActions);
    if (timelineConfigurator)
        timelineConfigurator->Resume();
    // Idle comes last, after the speed and layer weight are back to normal.
    PlayIdle();
}

void PlayerTrainingDummy::RestorePose()
{
    if (!homePose)
        return;
    Object().SetLocalPosition(homePose->position);
    Object().SetLocalRotation(homePose->rotation);
}

void PlayerTrainingDummy::SetActionLayerWeight(float weight)
{
    // Layer 0 keeps its weight. The callers have already checked that there is an animator.
    if (animatorLayer != 0)
        animator->SetLayerWeight(animatorLayer, weight);
}

} // namespace Vardello::Training
