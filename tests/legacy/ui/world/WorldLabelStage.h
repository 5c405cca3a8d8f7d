#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "legacy/units/systems/CameraRig.h"

namespace Content::Scripts::UI::New::Testing {

/// Adds the scene's main camera, looking at the origin from behind and above, as the world labels follow it.
inline Engine::Camera& AddMainCamera(Engine::SceneObject& scene, Engine::Vec3 at = {0, 2, -8})
{
    Engine::SceneObject& cameraObject = scene.AddChild("Camera", at);
    Engine::Camera& camera = cameraObject.Add<Engine::Camera>();
    cameraObject.Add<Cameras::MainCamera>().originalCamera = camera;
    return camera;
}

/// Where a world point shows on a canvas of the given size, measured from its middle: where a label over it stands.
inline Engine::Vec2 OnCanvas(const Engine::Camera& camera, Engine::Vec2 canvas, Engine::Vec3 point)
{
    const Engine::Vec3 viewport = camera.WorldToViewportPoint(point);
    return {canvas.x * viewport.x - canvas.x / 2, canvas.y * viewport.y - canvas.y / 2};
}

} // namespace Content::Scripts::UI::New::Testing
