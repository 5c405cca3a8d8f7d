#pragma once

/// Easing curves that map a progress, normally in [0, 1], to an eased progress. Those marked "raw" take any input as
/// it is, so their caller clamps; the others clamp their input to [0, 1] first, and those that the tweens share are
/// the tweens' own curves.
namespace Vardello::Prototype::AnimEase {

/// Raw.
float Linear(float x);
/// Raw.
float QuadIn(float x);
float QuadOut(float x);
float QuadInOut(float x);
/// Raw.
float CubicIn(float x);
float CubicOut(float x);
float CubicInOut(float x);
/// 0 for x at or below 0.
float ExpoIn(float x);
/// 1 for x at or above 1.
float ExpoOut(float x);
/// Exactly 0 and 1 at and beyond the ends.
float ExpoInOut(float x);
/// Raw.
float SineIn(float x);
/// Raw.
float SineOut(float x);
/// Raw.
float SineInOut(float x);

} // namespace Vardello::Prototype::AnimEase
