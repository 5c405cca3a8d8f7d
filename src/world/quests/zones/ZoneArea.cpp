/*
 * Does the ground geometry of a zone, for a circle or a rectangle centred on the origin. The
 * rectangle's size.y runs along z, and halves of the size serve as distances from the centre.
 * Callers add the zone's world position themselves.
 */
#include "world/quests/zones/ZoneArea.h"

#include "engine/core/Random.h"

#include <cmath>

namespace Vardello::Quests::Zones {

namespace {

/// How far inside the border a clamped position lies.
constexpr float ClampInset = 0.05f;
/// Random points inside keep to these shares of the way from the centre to the border.
constexpr float InnerShare = 0.1f;
constexpr float OuterShare = 0.95f;

Vec3 RandomDirection()
{
    const float angle = Random().Range(0.f, 2 * Pi);
    return {std::cos(angle), 0, std::sin(angle)};
}

float RandomWithin(float extent)
{
    return Random().Range(-extent, extent);
}

} // namespace

bool ZoneArea::Contains(Vec3 offset) const
{
    if (shape == ZoneShape::Circle)
        return SqrLength(Flat(offset)) <= radius * radius;
    return std::abs(offset.x) <= size.x / 2 && std::abs(offset.z) <= size.y / 2;
}

Vec3 ZoneArea::Clamp(Vec3 offset) const
{
    // Only the flat part is shortened, and the height is put back afterwards. With radius 3, the
    // offset (5, 2, 0) becomes (2.95, 2, 0).
    if (shape == ZoneShape::Circle)
        return ClampLength(Flat(offset), std::max(radius - ClampInset, 0.f)) + Axis::Up * offset.y;
    const Vec2 extent = size / 2.f - ClampInset;
    return {Engine::Clamp(offset.x, -extent.x, extent.x), offset.y, Engine::Clamp(offset.z, -extent.y, extent.y)};
}

Vec3 ZoneArea::RandomPointInside() const
{
    if (shape == ZoneShape::Circle) {
        const Vec3 direction = RandomDirection();
        // The distance is drawn evenly, not the area, so points lie denser near the centre. Radius
        // 3 gives distances from 0.3 to 2.85.
        return direction * Random().Range(InnerShare * radius, OuterShare * radius);
    }
    return {RandomWithin(OuterShare * size.x / 2), 0, RandomWithin(OuterShare * size.y / 2)};
}

Vec3 ZoneArea::RandomPointOutside(float buffer) const
{
    if (shape == ZoneShape::Circle)
        return RandomDirection() * (radius + buffer);
    const Vec2 half = size / 2.f;
    const int side = Random().Range(0, 4);
    const float sign = side % 2 == 0 ? -1 : 1;
    // Sides 0 and 1 are the low and high x, 2 and 3 the low and high z. For a 6 by 6 area and a
    // buffer of 1, side 1 gives x = 4 and a z from -3 to 3.
    if (side < 2)
        return {sign * (half.x + buffer), 0, RandomWithin(half.y)};
    return {RandomWithin(half.x), 0, sign * (half.y + buffer)};
}

} // namespace Vardello::Quests::Zones
