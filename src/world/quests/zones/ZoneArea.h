#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Quests::Zones {

enum class ZoneShape { Rectangle, Circle };
/// The two kinds of zone share their shapes.
using HoldZoneShape = ZoneShape;
using SurvivalZoneShape = ZoneShape;

/// The patch of ground that a quest zone covers. Positions are relative to its centre, and height is ignored.
struct ZoneArea {
    ZoneShape shape = ZoneShape::Circle;
    float radius = 3;
    /// Along x and z.
    Vec2 size{6, 6};

    /// The border belongs to the area.
    bool Contains(Vec3 offset) const;
    /// The nearest position a little inside the border, at the same height.
    Vec3 Clamp(Vec3 offset) const;
    Vec3 RandomPointInside() const;
    /// A random point that lies the buffer's width outside the border.
    Vec3 RandomPointOutside(float buffer) const;
};

} // namespace Vardello::Quests::Zones
