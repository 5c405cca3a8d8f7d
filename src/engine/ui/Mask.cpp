/*
 * Tests a screen point by its distance from the rectangle shrunk by the corner radius, itself
 * capped at half the shorter side.
 */
#include "engine/ui/Mask.h"

namespace Engine {

bool Mask::ShowsScreenPoint(Vec2 screenPoint) const
{
    const Rect rect = Rt().LocalRect();
    const float corner = std::min({radius, rect.width / 2, rect.height / 2});
    const Vec2 beyond = glm::abs(Rt().ScreenToLocal(screenPoint) - rect.Center()) - rect.Size() / 2.f + corner;
    return Length(glm::max(beyond, 0.f)) <= corner;
}

} // namespace Engine
