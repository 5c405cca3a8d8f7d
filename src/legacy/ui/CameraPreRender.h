#pragma once

#include "engine/core/Event.h"

namespace Engine {
class Camera;
}

namespace Content::Scripts::UI::Helpers::New {

/// Raised just before each camera renders, in drawing order, with that camera: world-space windows place their labels
/// on it from the positions of the same frame.
Engine::Event<Engine::Camera&>& CameraPreRender();

/// Raises CameraPreRender for every enabled camera; the windows controller calls it once the cameras have moved.
void RaiseCameraPreRender();

} // namespace Content::Scripts::UI::Helpers::New
