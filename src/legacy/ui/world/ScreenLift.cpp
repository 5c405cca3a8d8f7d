/*
 * Shifts an object across the screen through viewport space and remembers its local place for the
 * way back.
 */
#include "legacy/ui/world/ScreenLift.h"

#include "engine/scene/SceneObject.h"

namespace Content::Scripts::UI::New::Unit {

void ScreenLift::Lift(Engine::Vec2 by, const Engine::Camera& camera, const Engine::RectTransform& screen)
{
    // Going back first keeps repeated lifts from adding up, since each starts from the unlifted
    // place.
    Lower();
    if (by == Engine::Vec2(0))
        return;
    rest = Object().LocalPosition();
    Engine::Vec3 viewport = camera.WorldToViewportPoint(Object().Position());
    // Viewport units are fractions of the screen: 96 on a canvas 1920 wide adds 0.05. Depth gets
    // 0.
    viewport += Engine::Vec3(by / screen.Size(), 0);
    Object().SetPosition(camera.ViewportToWorldPoint(viewport));
}

void ScreenLift::Lower()
{
    if (rest)
        Object().SetLocalPosition(*rest);
    rest.reset();
}

} // namespace Content::Scripts::UI::New::Unit
