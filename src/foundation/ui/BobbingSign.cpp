/*
 * Runs the bounce of a sign and works out the part of the screen that it covers. Enabling joins
 * the roster, records the resting place and starts an endless tween; disabling undoes these.
 * BobbingSpanInViewport uses the resting place, not the current height, so its result does not
 * follow the bounce.
 */
#include "foundation/ui/BobbingSign.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

#include <limits>

namespace Vardello {

Engine::Vec3 BobbingSign::RestPosition() const
{
    // While disabled, startPosition may be left from an earlier placing, so the object's own
    // position counts.
    return IsActiveAndEnabled() ? startPosition : Object().LocalPosition();
}

const std::vector<BobbingSign*>& BobbingSign::Shown()
{
    return Engine::Roster<BobbingSign>::Members();
}

void BobbingSign::OnEnable()
{
    Engine::Roster<BobbingSign>::Join(*this);
    // Read before the tween starts, since the bounce and the later return both build on it.
    startPosition = Object().LocalPosition();
    bounceTween = Engine::Tweens::LocalMove(Object(), startPosition + Engine::Axis::Up * BOUNCE_HEIGHT, BOUNCE_SPEED)
                      .SetEase(Engine::Ease::InOutSine)
                      .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo)
                      .LinkTo(WhileEnabled());
}

void BobbingSign::OnDisable()
{
    Engine::Roster<BobbingSign>::Leave(*this);
    bounceTween = {};
    Object().SetLocalPosition(startPosition);
}

std::optional<Engine::Rect> BobbingSpanInViewport(const Engine::SceneObject& sign, const Engine::Camera& camera)
{
    if (!sign.IsActiveInHierarchy())
        return std::nullopt;
    const auto* bob = sign.Find<BobbingSign>();
    const Engine::Vec3 rest = bob ? bob->RestPosition() : sign.LocalPosition();
    const Engine::SceneObject* parent = sign.Parent();
    const auto inWorld = [parent](Engine::Vec3 local) { return parent ? parent->TransformPoint(local) : local; };
    // What the sign draws now, brought down to its rest and then up to the top of its bounce.
    const Engine::Vec3 toRest = inWorld(rest) - sign.Position();
    const Engine::Vec3 toTop =
        inWorld(rest + Engine::Axis::Up * (bob ? BobbingSign::BOUNCE_HEIGHT : 0)) - inWorld(rest);
    // Starting inside out lets the first corner replace both; if there are no renderers they stay
    // so, and the check at the end returns none.
    Engine::Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const Engine::Renderer* renderer : sign.FindAllInChildren<Engine::Renderer>()) {
        const Engine::Bounds box = renderer->WorldBounds();
        for (const Engine::Vec3& rise : {toRest, toRest + toTop})
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of corner choose the signs of x, y and z: corner 5 is (1, -1, 1).
                const Engine::Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                const Engine::Vec3 viewport = camera.WorldToViewportPoint(box.center + box.extents * side + rise);
                // A point level with or behind the camera has no usable place on the screen, so
                // one such corner gives up the whole span.
                if (viewport.z <= 0)
                    return std::nullopt;
                least = glm::min(least, Engine::Vec2(viewport));
                most = glm::max(most, Engine::Vec2(viewport));
            }
    }
    if (least.x > most.x)
        return std::nullopt;
    return Engine::Rect::FromMinMax(least, most);
}

} // namespace Vardello
