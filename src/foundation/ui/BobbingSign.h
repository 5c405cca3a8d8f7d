#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace Engine {
class Camera;
}

namespace Vardello {

/// Bobs its object up and down while enabled, from where it stood when enabled, and puts it back there when disabled,
/// so that an object taken again from a pool starts from its placed height. The signs over NPCs and the markers over
/// quest targets, of both generations, are these.
class BobbingSign : public Engine::Component {
public:
    static constexpr float BOUNCE_HEIGHT = 0.5f;
    /// Seconds for each way of the bounce.
    static constexpr float BOUNCE_SPEED = 1;

    /// Where it stands in its parent at the low end of its bounce: where it was placed.
    Engine::Vec3 RestPosition() const;
    /// The running bounce; empty while the sign is disabled.
    const Engine::Tween& BounceTween() const { return bounceTween; }
    /// The signs that are enabled, in the order in which they were enabled.
    static const std::vector<BobbingSign*>& Shown();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Vec3 startPosition{};
    Engine::Tween bounceTween;
};

/// The span of the screen, in the camera's viewport (0 to 1 from the lower left), that what the sign draws sweeps over
/// the whole of its bob, from where it rests up to the top; none while it is hidden, draws nothing or stands behind the
/// camera. A label kept off that span stands still while the sign bobs, and never hides it.
std::optional<Engine::Rect> BobbingSpanInViewport(const Engine::SceneObject& sign, const Engine::Camera& camera);

} // namespace Vardello
