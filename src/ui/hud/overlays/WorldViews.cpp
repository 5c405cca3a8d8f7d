/*
 * Finds the camera that the overlays follow, and projects world points into a canvas rectangle.
 */
#include "ui/hud/overlays/WorldViews.h"

#include "foundation/util/MainCamera.h"

namespace Vardello {

const Camera* OverlayCamera()
{
    const MainCamera* rig = Service<MainCamera>::Get();
    return rig ? rig->OriginalCamera() : nullptr;
}

Vec2 WorldToOverlay(const Camera& camera, const RectTransform& root, Vec3 point, Vec2 pixelOffset)
{
    constexpr Vec2 OffScreen{0, -1e5f};
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    // The depth is tested because a point behind the camera would project to a mirrored place on
    // the screen.
    return onScreen.z > 0 ? root.ScreenToLocal(Vec2(onScreen) + pixelOffset) : OffScreen;
}

} // namespace Vardello
