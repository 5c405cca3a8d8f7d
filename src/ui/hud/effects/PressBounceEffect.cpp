#include "ui/hud/effects/PressBounceEffect.h"

namespace Vardello::UI::Util {

namespace {

/// The spring diverges in steps of about 0.08 s and more, so a long frame is taken in several.
constexpr float MaxStep = 0.02f;
/// It has long come to rest after so many seconds.
constexpr float MaxFrame = 1;

} // namespace

void PressBounceEffect::SetHeld(bool held)
{
    externallyHeld = held;
    if (!held)
        pressed = false;
}

void PressBounceEffect::OnPointerDown(const PointerEvent& /*event*/)
{
    pressed = true;
    velocity = 0;
    currentOffset = -pressDepth;
    Place();
}

void PressBounceEffect::OnUpdate()
{
    const float target = pressed || externallyHeld ? -pressDepth : 0;
    for (float left = std::min(Time::UnscaledDelta(), MaxFrame); left > 0; left -= MaxStep) {
        const float step = std::min(left, MaxStep);
        velocity += step * ((target - currentOffset) * stiffness - velocity * damping);
        currentOffset += step * velocity;
    }
    Place();
}

void PressBounceEffect::ResetState()
{
    pressed = externallyHeld = false;
    currentOffset = velocity = 0;
    Place();
}

} // namespace Vardello::UI::Util
