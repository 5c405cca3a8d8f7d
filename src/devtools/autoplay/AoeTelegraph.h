#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Vardello {
class Unit;
}

namespace Vardello::Autoplay {

enum class AoeShape { None, Sphere, Rect, SphereRect };

/// The ground that an enemy's strike in progress is going to hit.
struct AoeTelegraph {
    static constexpr float DodgeSafetyMargin = 0.3f;

    /// The way from a point to well outside the area; nothing when the point is safe.
    std::optional<Vec3> WayOut(Vec3 point) const;

    AoeShape shape = AoeShape::None;
    Vec3 center;
    /// The middle of a rectangle's near edge, from which it runs forward.
    Vec3 rectOrigin;
    Vec3 forward = Axis::Forward;
    float radius = 0;
    float width = 0;
    float length = 0;
};

/// Nothing when the enemy is not striking, or its strike covers no area worth leaving.
std::optional<AoeTelegraph> TryReadAoeTelegraph(const Unit& enemy);
/// The radius of its telegraph, when that is a sphere.
std::optional<float> TryGetEnemyAoeRadius(const Unit& enemy);

} // namespace Vardello::Autoplay
