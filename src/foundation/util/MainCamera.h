#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace Vardello::Utils {

/// The scene's camera rig, found through its Service slot.
class MainCamera : public Component {
public:
    /// The priority of the main shot; another must exceed it to take over.
    static constexpr int Priority = 999;

    Ref<Engine::VirtualCamera> virtualCamera;
    Ref<CameraBrain> brain;
    Ref<Camera> originalCamera;

    /// The shot that follows the player.
    Engine::VirtualCamera* VirtualCamera() const { return virtualCamera; }
    CameraBrain* Brain() const { return brain; }
    /// The camera that draws the scene.
    Camera* OriginalCamera() const { return originalCamera; }

private:
    void OnCreate() override;
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::MainCamera;
}
