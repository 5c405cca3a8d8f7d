#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Clips the pictures and the touch of everything below its object, however turned or scaled, to its upright rectangle.
class Mask final : public UiComponent {
public:
    explicit Mask(float radius = 0) : radius(radius) {}

    /// Rounds the corners; Box::Round makes a circle. Of nested masks only the innermost rounded one is round.
    float radius;

    bool ShowsScreenPoint(Vec2 screenPoint) const;
};

} // namespace Engine
