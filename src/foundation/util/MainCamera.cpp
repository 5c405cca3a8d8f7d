/*
 * Publishes the camera rig and sets its main shot's priority on creation.
 */
#include "foundation/util/MainCamera.h"

namespace Vardello::Utils {

void MainCamera::OnCreate()
{
    Service<MainCamera>::Set(this);
    if (virtualCamera)
        virtualCamera->priority = Priority;
}

} // namespace Vardello::Utils
