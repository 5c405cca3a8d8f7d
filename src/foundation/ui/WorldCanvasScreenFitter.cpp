/*
 * Sizes a canvas to the camera's view at the chosen distance and puts it there, facing as the
 * camera does.
 */
#include "foundation/ui/WorldCanvasScreenFitter.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Vardello::Utils::UI {

void WorldCanvasScreenFitter::Fit()
{
    if (!targetCamera)
        targetCamera = Object().Get<Canvas>().worldCamera;
    if (!targetCamera)
        return;
    const SceneObject& eye = targetCamera->Object();
    // With a 90 degree field of view at distance 10, this is 2 * 10 * tan(45°) = 20 units.
    const float height = 2 * distanceFromCamera * std::tan(targetCamera->fieldOfView / 2 * DegToRad);
    Rt().SetSizeDelta({height * targetCamera->Aspect(), height});
    Object().SetPositionAndRotation(eye.Position() + eye.Forward() * distanceFromCamera, eye.Rotation());
}

} // namespace Vardello::Utils::UI
