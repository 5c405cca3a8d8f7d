/*
 * Hands the camera rig to the preview stage by raising the stage camera's priority over the main
 * camera's, and later hands it back. The constructor saves the rig's settings and takes over.
 * GiveBack then reverses the priorities, HasReverted is polled until the cut has happened, and
 * only after that should the object be destroyed, which restores the saved blend and time
 * settings.
 */
#include "combat/feedback/PreviewCameraTakeover.h"

#include "combat/feedback/StrikePreviewHandler.h"
#include "engine/camera/CameraImpulse.h"

namespace Vardello::Systems {

namespace {
constexpr int PreviewPriority = 999;
}

PreviewCameraTakeover::PreviewCameraTakeover(CameraBrain& brain, VirtualCamera& mainCamera,
                                             StrikePreviewHandler& handler)
    : brain(brain), mainCamera(mainCamera), handler(handler), cachedBlend(brain.defaultBlend),
      cachedIgnoreTimeScale(brain.ignoreTimeScale), cachedImpulsesIgnoreTimeScale(CameraImpulses::IgnoreTimeScale()),
      cachedMainCameraPriority(mainCamera.priority)
{
    brain.defaultBlend = {BlendStyle::Cut, 0};
    brain.ignoreTimeScale = true;
    CameraImpulses::SetIgnoreTimeScale(true);
    mainCamera.priority = 0;
    ShowStage(true);
}

PreviewCameraTakeover::~PreviewCameraTakeover()
{
    // This setting is not held by the brain, so it is restored even when the brain is gone.
    CameraImpulses::SetIgnoreTimeScale(cachedImpulsesIgnoreTimeScale);
    if (brain) {
        brain->defaultBlend = cachedBlend;
        brain->ignoreTimeScale = cachedIgnoreTimeScale;
    }
}

void PreviewCameraTakeover::GiveBack()
{
    ShowStage(false);
    if (mainCamera)
        mainCamera->priority = cachedMainCameraPriority;
}

bool PreviewCameraTakeover::HasReverted() const
{
    // Until the brain has made its cut, restoring its blend would fly the camera home from the stage.
    const bool showsStage = brain && mainCamera && handler && brain->LiveCamera() == handler->virtualCamera.Get();
    // With the brain gone there is nothing to wait for, and the answer is true.
    return !showsStage && !(brain && brain->IsBlending());
}

void PreviewCameraTakeover::ShowStage(bool shown)
{
    if (!handler || !handler->virtualCamera)
        return;
    handler->SetOnScreen(shown);
    handler->virtualCamera->SetEnabled(shown);
    handler->virtualCamera->priority = shown ? PreviewPriority : 0;
}

} // namespace Vardello::Systems
