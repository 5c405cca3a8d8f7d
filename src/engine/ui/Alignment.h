#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// One of the two directions of a rectangle.
enum class RectAxis { Horizontal, Vertical };

/// The component of a Vec2 that lies along the axis.
constexpr int Index(RectAxis axis)
{
    return static_cast<int>(axis);
}

/// The vector with another value along the axis.
constexpr Vec2 With(Vec2 vector, RectAxis axis, float value)
{
    return axis == RectAxis::Horizontal ? Vec2(value, vector.y) : Vec2(vector.x, value);
}

// clang-format off
/// One of nine places in a rectangle.
enum class Align {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

/// The place as shares of the width and height: (0, 0) is lower left and (1, 1) upper right.
constexpr Vec2 AlignPoint(Align align)
{
    const int index = static_cast<int>(align);
    return {(index % 3) * 0.5f, 1 - (index / 3) * 0.5f};
}

/// Distances inwards from the four edges of a rectangle.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    float Along(RectAxis axis) const { return axis == RectAxis::Horizontal ? Horizontal() : Vertical(); }
    bool operator==(const Padding&) const = default;
};

} // namespace Engine
