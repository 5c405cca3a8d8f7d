/*
 * Raises one shared event once per camera, in list order.
 */
#include "legacy/ui/CameraPreRender.h"

#include "engine/core/Global.h"
#include "engine/render/Camera.h"

namespace Content::Scripts::UI::Helpers::New {

Engine::Event<Engine::Camera&>& CameraPreRender()
{
    // The tag keeps this event apart from other globals of the same type.
    return Engine::Global<Engine::Event<Engine::Camera&>, struct CameraPreRenderTag>();
}

void RaiseCameraPreRender()
{
    for (Engine::Camera* camera : Engine::Camera::All())
        CameraPreRender().Raise(*camera);
}

} // namespace Content::Scripts::UI::Helpers::New
