#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// A place along a ribbon.
struct RibbonPoint {
    Vec3 position;
    /// The way that the ribbon's flat side is turned here.
    Vec3 facing;
    float width = 0;
    Color color;
    /// The u of its texture.
    float along = 0;
};

/// Adds a band through the points, with mitred corners; a closed one's last point repeats its first.
/// It has no certain front, so it needs a double-sided material.
void AddRibbon(Mesh& mesh, std::span<const RibbonPoint> points, bool closed = false);

} // namespace Engine
