/*
 * Recomputes the offset each frame from the age since Play rather than adding up steps, and does
 * nothing before Play.
 */
#include "ui/hud/overlays/EnergyFullToast.h"

namespace Vardello {

void EnergyFullToast::Play()
{
    baseAnchoredPos = Rt().AnchoredPosition();
    startTime = Time::UnscaledNow();
}

void EnergyFullToast::OnUpdate()
{
    if (!startTime)
        return;
    const float age = Time::UnscaledNow() - *startTime;
    if (age >= duration) {
        Object().Destroy();
        return;
    }
    // The absolute sine hops twice per cycle: frequency 5 gives ten hops a second, 16 in 1.6
    // seconds.
    const float hop = std::abs(std::sin(2 * Pi * bounceFrequency * age));
    Rt().SetAnchoredPosition(baseAnchoredPos + Vec2(0, (1 - age / duration) * bounceAmplitude * hop));
}

} // namespace Vardello
