#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class DrawList;

/// Thin lines for developer tools, drawn by the main camera through everything else. Each lasts for this frame, or for
/// so many unscaled seconds.
namespace DebugLines {

void Line(Vec3 from, Vec3 to, Color color, float seconds = 0);
/// Lies flat.
void Circle(Vec3 center, float radius, Color color, float seconds = 0);
/// Three circles.
void Sphere(Vec3 center, float radius, Color color, float seconds = 0);
void Box(Vec3 center, Vec3 size, Quat rotation, Color color, float seconds = 0);
/// How many lines are showing.
int Count();

/// For drawing code.
void Submit(DrawList& list);

} // namespace DebugLines

} // namespace Engine
