/*
 * Prepares a camera for an overhead picture and outlines the square of ground it takes in.
 */
#include "ui/screens/minimap/MinimapBakeUtility.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"

namespace Vardello::UI::Minimap {

Camera& MinimapBakeUtility::BakeCamera() const
{
    return Object().Get<Camera>();
}

void MinimapBakeUtility::Reset()
{
    Camera& camera = BakeCamera();
    camera.orthographic = true;
    camera.orthographicSize = 100;
    camera.nearPlane = 0.1f;
    camera.farPlane = 500;
    camera.background = Color{0.15f, 0.15f, 0.15f};
    camera.cullingMask = Layers::All;
    camera.SetEnabled(false);
    // From a height of 200, the far plane at 500 reaches down to a y of -300.
    Object().SetPositionAndRotation({0, 200, 0}, Euler(90, 0, 0));
}

void MinimapBakeUtility::OnUpdate()
{
    // The orthographic size is half the side: 100 gives a square of 200.
    const float side = 2 * BakeCamera().orthographicSize;
    DebugLines::Box(Flat(Object().Position()), {side, 0, side}, {}, Colors::Red);
}

} // namespace Vardello::UI::Minimap
