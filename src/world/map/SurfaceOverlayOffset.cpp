/*
 * Places an object at a remembered base position plus an upward offset, so repeated Apply calls do
 * not add up.
 */
#include "world/map/SurfaceOverlayOffset.h"

namespace Vardello::Map {

void SurfaceOverlayOffset::SetOffset(float value)
{
    offset = std::max(value, 0.f);
    Apply();
}

void SurfaceOverlayOffset::SetApplyInPlayMode(bool value)
{
    applyInPlayMode = value;
    Apply();
}

void SurfaceOverlayOffset::CaptureBaseFromCurrent()
{
    baseLocalPosition = Object().LocalPosition();
    Apply();
}

void SurfaceOverlayOffset::CaptureBaseFromCurrentAssumingOffset()
{
    // With an offset of 0.002, a height of 1.002 gives a base of 1, and Apply leaves the object at
    // 1.002.
    baseLocalPosition = Object().LocalPosition() - Axis::Up * offset;
    Apply();
}

void SurfaceOverlayOffset::Apply()
{
    // The first call records the base even while lifting is off.
    if (!baseLocalPosition)
        baseLocalPosition = Object().LocalPosition();
    if (applyInPlayMode)
        Object().SetLocalPosition(*baseLocalPosition + Axis::Up * offset);
}

} // namespace Vardello::Map
