#include "legacy/ui/world/ScreenLift.h"

#include "engine/scene/SceneObject.h"

namespace Content::Scripts::UI::New::Unit {

void ScreenLift::Lift(float by, const Engine::Camera& camera, const Engine::RectTransform& screen)
{
    Lower();
    if (by == 0)
        return;
    rest = Object().LocalPosition();
    Engine::Vec3 viewport = camera.WorldToViewportPoint(Object().Position());
    viewport.y += by / screen.Size().y;
    Object().SetPosition(camera.ViewportToWorldPoint(viewport));
}

void ScreenLift::Lower()
{
    if (rest)
        Object().SetLocalPosition(*rest);
    rest.reset();
}

} // namespace Content::Scripts::UI::New::Unit
