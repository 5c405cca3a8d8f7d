#pragma once

#include "foundation/Prelude.h"

/// Flat figures of debug lines for this frame, lifted just clear of the ground.
namespace Vardello::Cheats::WorldSketch {

inline constexpr float CircleGroundY = 0.05f;
/// A circle of this radius or less is not drawn.
inline constexpr float TinyRadius = 0.01f;

enum class Stroke { Thin, Thick };

void DrawRing(Vec3 centre, float radius, Color color, Stroke stroke = Stroke::Thick);
void DrawLine(Vec3 from, Vec3 to, Color color);
/// A lane whose near edge passes through the origin.
void DrawRectangle(Vec3 origin, Quat rotation, float width, float length, Color color);

} // namespace Vardello::Cheats::WorldSketch
