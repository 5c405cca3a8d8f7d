/*
 * Keeps the point in the shared cache under its key from start to destruction, so the key must not
 * change in between.
 */
#include "world/systems/FocusCameraPoint.h"

namespace Vardello::Utils {

void FocusCameraPoint::OnStart()
{
    FocusCameraPointsCache::Instance().Register(key, this);
}

void FocusCameraPoint::OnDestroy()
{
    FocusCameraPointsCache::Instance().Unregister(key, this);
}

} // namespace Vardello::Utils
