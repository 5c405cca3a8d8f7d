#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

/// An axis-aligned rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    /// Half the size.
    Vec3 extents;

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    /// Grows to include the point or box.
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half line; direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
    /// How far along the ray it meets a plane; nothing when the plane is parallel or behind.
    std::optional<float> DistanceToPlane(Vec3 planePoint, Vec3 planeNormal) const;
};

} // namespace Engine
