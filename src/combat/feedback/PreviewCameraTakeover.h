#pragma once

#include "engine/camera/CameraBrain.h"
#include "foundation/Prelude.h"

namespace Vardello::Systems {

class StrikePreviewHandler;

/// While it exists the camera rig cuts instead of blending, and runs on unscaled time.
class PreviewCameraTakeover {
public:
    /// Cuts to the handler's camera.
    PreviewCameraTakeover(CameraBrain& brain, VirtualCamera& mainCamera, StrikePreviewHandler& handler);
    PreviewCameraTakeover(const PreviewCameraTakeover&) = delete;
    PreviewCameraTakeover& operator=(const PreviewCameraTakeover&) = delete;
    /// Restores the rig's own settings.
    ~PreviewCameraTakeover();

    /// Cuts back to the main camera.
    void GiveBack();
    /// True once the rig no longer shows the stage.
    bool HasReverted() const;

private:
    void ShowStage(bool shown);

    Ref<CameraBrain> brain;
    Ref<VirtualCamera> mainCamera;
    Ref<StrikePreviewHandler> handler;
    CameraBlend cachedBlend;
    bool cachedIgnoreTimeScale;
    bool cachedImpulsesIgnoreTimeScale;
    int cachedMainCameraPriority;
};

} // namespace Vardello::Systems
