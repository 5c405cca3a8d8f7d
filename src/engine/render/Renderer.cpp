/*
 * Lists renderers in their roster while they are enabled, and tests a renderer's bounds against
 * the enabled cameras.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool Renderer::IsVisible() const
{
    if (!IsActiveAndEnabled())
        return false;
    const Bounds bounds = WorldBounds();
    // One camera that draws this layer and has the bounds in its frustum is enough; without
    // cameras the answer is false.
    return std::ranges::any_of(Roster<Camera>::Members(), [&](const Camera* camera) {
        return Layers::Contains(camera->cullingMask, Object().Layer()) && camera->View().frustum.Intersects(bounds);
    });
}

void Renderer::OnEnable()
{
    Roster<Renderer>::Join(*this);
}

void Renderer::OnDisable()
{
    Roster<Renderer>::Leave(*this);
}

} // namespace Engine
