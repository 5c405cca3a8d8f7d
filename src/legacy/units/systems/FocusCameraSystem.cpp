/*
 * Lends the view to the focus camera and takes it back, with a timer that stands for the blend.
 * Both directions go through BeginTransition, which sets the brain's blend time and the deadline,
 * and OnUpdate then fires the stored callback. Two flags track different spans: isFocusing lasts
 * from the focus call to the revert call, inTransition only until the current deadline.
 */
#include "legacy/units/systems/FocusCameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/systems/CameraRig.h"

namespace Content::Scripts::Systems {

using Cameras::FocusCamera;
using Cameras::MainCamera;

namespace {

Engine::CameraBrain* BrainOf(const MainCamera* main)
{
    return main ? main->Brain() : nullptr;
}

} // namespace

void FocusCameraSystem::OnCreate()
{
    Utils::Service<FocusCameraSystem>::Set(this);
}

void FocusCameraSystem::OnStart()
{
    mainCamera = Utils::Service<MainCamera>::Get();
    focusCamera = Utils::Service<FocusCamera>::Get();
}

void FocusCameraSystem::FocusOnTarget(Engine::SceneObject* target, std::function<void()> onComplete)
{
    if (!target || isFocusing)
        return;
    Engine::VirtualCamera* focus = focusCamera ? focusCamera->VirtualCamera() : nullptr;
    originalTrackingTarget = focus ? focus->trackingTarget.Get() : nullptr;
    // Read before BeginTransition overwrites the brain's blend time.
    if (const Engine::CameraBrain* brain = BrainOf(mainCamera))
        originalBlendTime = brain->defaultBlend.time;
    isFocusing = true;
    // Comes before the priorities change, so that the switch of cameras finds the new blend length
    // in place.
    BeginTransition(focusTransitionTime, std::move(onComplete));
    if (focus)
        focus->trackingTarget = target;
    Cameras::MakeFocusLive(focusCamera, mainCamera, true);
}

void FocusCameraSystem::RevertToOriginal(std::function<void()> onComplete)
{
    if (!isFocusing)
        return;
    BeginTransition(returnTransitionTime, std::move(onComplete));
    Cameras::MakeFocusLive(focusCamera, mainCamera, false);
    if (focusCamera && focusCamera->VirtualCamera())
        focusCamera->VirtualCamera()->trackingTarget = originalTrackingTarget.Get();
    isFocusing = false;
}

void FocusCameraSystem::BeginTransition(float seconds, std::function<void()> onComplete)
{
    if (Engine::CameraBrain* brain = BrainOf(mainCamera))
        brain->defaultBlend.time = seconds;
    inTransition = true;
    // A blend of 1 second begun at 10 ends with the first update at 11 or later. The brain is not
    // asked whether it has finished.
    transitionEndTime = Engine::Time::Now() + seconds;
    pendingCompleteAction = std::move(onComplete);
}

void FocusCameraSystem::OnUpdate()
{
    if (!inTransition || Engine::Time::Now() < transitionEndTime)
        return;
    // Cleared before the callback runs, because a transition begun there sets it again and must
    // stay marked as running.
    inTransition = false;
    // Taken out first: the callback may start the next transition.
    if (const auto action = std::exchange(pendingCompleteAction, nullptr))
        action();
    RestoreOriginalBlendTime();
}

void FocusCameraSystem::RestoreOriginalBlendTime()
{
    if (Engine::CameraBrain* brain = BrainOf(mainCamera))
        brain->defaultBlend.time = originalBlendTime;
}

} // namespace Content::Scripts::Systems
