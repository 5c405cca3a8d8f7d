#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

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

} // namespace Vardello
