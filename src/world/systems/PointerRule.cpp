/*
 * Decides by distance first, then by view.
 */
#include "world/systems/PointerRule.h"

#include "world/systems/CameraCalcBoundsSystem.h"

namespace Vardello::Systems {

bool PointerRule::ShouldShow(Vec3 target, float distance) const
{
    const CameraCalcBoundsSystem* view = Service<CameraCalcBoundsSystem>::Get();
    // Without a view system the pointer is shown at any distance. With a limit of 3, a target 2
    // away is hidden only while its box is in view.
    return !view || distance > distanceToHidePointer || !view->IsBoxInView(target, targetLocatorBoundsSize);
}

} // namespace Vardello::Systems
