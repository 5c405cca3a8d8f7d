#pragma once

#include "engine/render/Mesh.h"

/// The white geometry behind MeshBuilder's shapes, about the origin. MeshBuilder describes each one.
namespace Engine::Shapes {

/// From height 0 to size.y.
Mesh Block(Vec3 size, Vec2 topScale, bool withUnderside);
Mesh BevelledBox(Vec3 size, float bevel);
/// Both fill the unit cube about the origin.
Mesh Wedge();
Mesh Prism();
Mesh Extrusion(std::vector<Vec2> outline, float height);
Mesh Lathe(const std::vector<Vec2>& profile, int sides);
/// Flat and convex, with its corners running clockwise.
Mesh Polygon(const std::vector<Vec3>& corners);
/// A unit square that faces up.
Mesh Grid(Vec2i cells);
/// A triangle too small to cover a pixel, for warming up shaders.
Mesh Speck();

/// Part of a circle for a lathe's profile. Angles rise from -90 at its bottom through 0 at its outside to 90.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromAngle, float toAngle, int steps);
/// The same triangles, each with its own flat normal.
Mesh Faceted(const Mesh& smooth);

} // namespace Engine::Shapes
