#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Content::Scripts::Cameras {

/// Names the main virtual camera, the rig's brain and the engine camera that it drives; stores itself in its slot
/// when created.
class MainCamera final : public Engine::Component {
public:
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Ref<Engine::CameraBrain> brain;
    Engine::Ref<Engine::Camera> originalCamera;

    Engine::VirtualCamera* VirtualCamera() const { return virtualCamera; }
    Engine::CameraBrain* Brain() const { return brain; }
    Engine::Camera* OriginalCamera() const { return originalCamera; }

private:
    void OnCreate() override;
};

/// Names the virtual camera of close-ups; stores itself in its slot when created.
class FocusCamera final : public Engine::Component {
public:
    Engine::Ref<Engine::VirtualCamera> focusCamera;

    Engine::VirtualCamera* VirtualCamera() const { return focusCamera; }

private:
    void OnCreate() override;
};

/// The priorities that make a virtual camera the live one or a waiting one.
inline constexpr int LivePriority = 100;
inline constexpr int WaitingPriority = 10;

/// Makes the focus camera live over the main one, or the main one over the focus one; a missing one is skipped.
void MakeFocusLive(const FocusCamera* focus, const MainCamera* main, bool focusLive);

} // namespace Content::Scripts::Cameras
