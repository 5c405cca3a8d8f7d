/*
 * Borrows the camera rig for a focus by raising the focus camera's priority over the main one, and
 * gives it back on the return. The first focus saves the rig's state in original and locks the
 * player's movement; both last until a return has run its full time, not just until it begins. At
 * most one transition is under way, and OnUpdate ends it by the clock. Hand-overs asked for during
 * a focus wait in a queue that RevertToOriginal empties before it really goes back.
 */
#include "world/systems/FocusCameraSystem.h"

#include "combat/units/PlayerController.h"
#include "foundation/util/MainCamera.h"
#include "world/systems/FocusCamera.h"

namespace Vardello::Systems {

namespace {

constexpr const char* MovementLockReason = "camera_focus";
constexpr int FocusedPriority = 100;
constexpr int DemotedPriority = 10;

void Call(const FocusCameraSystem::Callback& callback)
{
    if (callback)
        callback();
}

Task<> AlreadyFinished()
{
    co_return;
}

} // namespace

void FocusCameraSystem::OnCreate()
{
    Service<FocusCameraSystem>::Set(this);
}

void FocusCameraSystem::OnStart()
{
    // A focus may have been asked for before this start, and its camera must stay enabled.
    if (ResolveCameras() && !IsFocusing())
        focusCamera->Shot().SetEnabled(false);
}

void FocusCameraSystem::OnUpdate()
{
    if (!transition || Time::Now() < transition->endTime)
        return;
    if (ResolveCameras())
        mainCamera->brain->defaultBlend.time = original->blendTime;
    // IsReturning reads the transition, so this has to come before the exchange below.
    if (IsReturning())
        EndFocusing();
    // The slot is emptied first, so that a callback may begin a new transition without losing it.
    std::exchange(transition, std::nullopt)->Finish();
}

bool FocusCameraSystem::ResolveCameras()
{
    if (!mainCamera)
        mainCamera = Service<MainCamera>::Get();
    if (!focusCamera)
        focusCamera = Service<Cameras::FocusCamera>::Get();
    return mainCamera && focusCamera;
}

void FocusCameraSystem::FocusOnTarget(SceneObject* target, SceneObject* cameraPosition, float transitionTimeIn,
                                      Callback onComplete)
{
    if (!target)
        return;
    if (!ResolveCameras()) {
        Log::Warning("[FocusCameraSystem] Could not resolve MainCamera / FocusCamera services — skipping focus.");
        Call(onComplete);
        return;
    }

    const float seconds = transitionTimeIn < 0 ? focusTransitionTime : transitionTimeIn;
    // While the focus camera is not the one shown, the rig's blend does the travelling.
    Cameras::FocusCamera::Glide glide;
    if (IsFocusing() && !IsReturning())
        glide = CameraBlend{mainCamera->brain->defaultBlend.style, seconds};
    // A focus that interrupts a return keeps the state saved at first; saving again would record
    // the return's blend time as the rig's own.
    if (!IsFocusing())
        BeginFocusing();

    if (cameraPosition)
        focusCamera->TakePose(cameraPosition->Position(), cameraPosition->Rotation(), glide);
    else
        focusCamera->Track(*target, glide);
    focusCamera->Shot().SetEnabled(true);
    focusCamera->Shot().priority = FocusedPriority;
    mainCamera->virtualCamera->priority = DemotedPriority;
    BeginTransition(TransitionType::Focus, seconds, std::move(onComplete));
}

void FocusCameraSystem::RevertToOriginal(float transitionTimeOut, Callback onComplete)
{
    // With the cameras gone there is nothing to blend, but the player must still be unlocked and
    // the running transition finished. The check below then answers the caller.
    if (IsFocusing() && !ResolveCameras()) {
        EndFocusing();
        if (transition)
            std::exchange(transition, std::nullopt)->Finish();
    }
    if (!IsFocusing()) {
        // Somebody else has brought the camera back; the caller still has its own locks to release.
        Call(onComplete);
        return;
    }

    // Requests are served in order of arrival, and those whose target is gone are passed over.
    // When one starts, the caller is told at once, while the player stays locked and the saved
    // state is kept.
    while (!handovers.empty()) {
        const HandoverRequest request = handovers.front();
        handovers.pop_front();
        if (StartHandover(request)) {
            Call(onComplete);
            return;
        }
    }

    mainCamera->virtualCamera->priority = original->mainPriority;
    focusCamera->Shot().priority = original->focusPriority;
    focusCamera->Shot().SetEnabled(false);
    focusCamera->Release();
    const float seconds = transitionTimeOut < 0 ? returnTransitionTime : transitionTimeOut;
    BeginTransition(TransitionType::Revert, seconds, std::move(onComplete));
}

Task<> FocusCameraSystem::RequestHandoverAsync(SceneObject& target, SceneObject* cameraPosition, float transitionTime)
{
    const HandoverRequest request{target, cameraPosition, transitionTime};
    // During a return the request need not wait: it replaces the return and turns the camera
    // round.
    if (IsFocusing() && !IsReturning())
        handovers.push_back(request);
    else
        StartHandover(request);
    return request.arrived.Result();
}

bool FocusCameraSystem::StartHandover(const HandoverRequest& request)
{
    // FocusOnTarget ignores a null target without calling back, so the waiting task has to be
    // completed here.
    if (!request.target) {
        request.arrived.Complete();
        return false;
    }
    FocusOnTarget(request.target, request.cameraPosition, request.transitionTime,
                  [arrived = request.arrived] { arrived.Complete(); });
    return true;
}

void FocusCameraSystem::BeginFocusing()
{
    original = RigState{mainCamera->brain->defaultBlend.time, mainCamera->virtualCamera->priority,
                        focusCamera->Shot().priority};
    if (auto* player = Service<PlayerController>::Get())
        player->LockMovement(MovementLockReason);
}

void FocusCameraSystem::EndFocusing()
{
    original.reset();
    if (auto* player = Service<PlayerController>::Get())
        player->UnlockMovement(MovementLockReason);
}

// The new transition is stored before the replaced one finishes, so the old callback already sees
// the new state. For example, a one-second focus begun at 10 would end at 11; a one-second return
// begun at 10.4 finishes it at once and itself ends at 11.4.
void FocusCameraSystem::BeginTransition(TransitionType type, float seconds, Callback onComplete)
{
    mainCamera->brain->defaultBlend.time = seconds;
    const std::optional<Transition> replaced =
        std::exchange(transition, Transition{type, Time::Now() + seconds, std::move(onComplete)});
    if (replaced)
        replaced->Finish();
}

void FocusCameraSystem::Transition::Finish() const
{
    finished.Complete();
    Call(onComplete);
}

Task<> FocusCameraSystem::WaitForTransition(TransitionType type) const
{
    return transition && transition->type == type ? transition->finished.Result() : AlreadyFinished();
}

} // namespace Vardello::Systems
