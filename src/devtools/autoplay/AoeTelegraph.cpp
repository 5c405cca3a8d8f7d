/*
 * Reads the strike that an enemy is performing as a flat area on the ground, and works out how a
 * point can leave it. TryReadAoeTelegraph takes the running strike from the combo executor, has
 * AreaOf turn the hit's type into a shape, and then points that shape along the enemy's facing.
 * WayOut needs only the finished telegraph. A telegraph is a snapshot, so it has to be read again
 * as the enemy moves or turns.
 */
#include "devtools/autoplay/AoeTelegraph.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/hits/HitShapes.h"
#include "combat/hits/HitTravelingAoe.h"
#include "combat/units/Unit.h"

namespace Vardello::Autoplay {

using namespace Combat::Hits::HitVariants;

namespace {

// Added to the area's size, since the player's whole body has to be clear of it and not just the
// centre.
constexpr float PlayerRadius = 0.4f;
/// A dodge aims this far past the area's edge.
constexpr float Overshoot = 3;
/// A plain strike that reaches this far is treated as an area.
constexpr float LongReach = 3;

AoeTelegraph Sphere(Vec3 center, float radius)
{
    return {.shape = AoeShape::Sphere, .center = Flat(center), .radius = radius};
}

// The direction stays at its default here; TryReadAoeTelegraph sets it afterwards.
AoeTelegraph Rectangle(Vec3 origin, float width, float length)
{
    return {
        .shape = AoeShape::Rect, .center = Flat(origin), .rectOrigin = Flat(origin), .width = width, .length = length};
}

// Hits that carry an area of their own are tried first. Only a hit that matches none of them is
// judged by its strike's range.
std::optional<AoeTelegraph> AreaOf(const Combat::StrikeHit& hit, const Unit& enemy, const ComboExecutor& executor)
{
    const Vec3 position = enemy.Object().Position();
    if (const auto* sphere = dynamic_cast<const HitAoeSphere*>(&hit))
        return Sphere(position, sphere->radius);
    if (const auto* segment = dynamic_cast<const HitAoeSegment*>(&hit))
        return Sphere(position, segment->radius);
    if (const auto* box = dynamic_cast<const HitAoeRectangle*>(&hit))
        return Rectangle(enemy.Object().TransformPoint(box->localOffset), box->width, box->length);
    if (const auto* both = dynamic_cast<const HitAoeSphereRectangle*>(&hit)) {
        const auto snapshot = both->TryGetSnapshot(&enemy).value();
        return AoeTelegraph{AoeShape::SphereRect,
                            Flat(snapshot.sphereCenter),
                            Flat(snapshot.rectangleOrigin),
                            Axis::Forward,
                            both->radius,
                            both->width,
                            both->length};
    }
    if (const auto* wave = dynamic_cast<const HitTravelingAoe*>(&hit)) {
        // The rectangle covers the wave's whole path, not just where it starts. A sphere of radius
        // 1 that travels 6 becomes 2 wide and 2 + 6 = 8 long.
        const Vec2 size =
            wave->shape == TravelingAoeShape::Sphere ? Vec2(2 * wave->radius) : Vec2(wave->width, wave->length);
        return Rectangle(wave->TryGetSnapshot(&enemy).value().origin, size.x, size.y + wave->distance);
    }
    if (const auto* aimed = dynamic_cast<const TargetedHit*>(&hit); aimed && aimed->useSplash) {
        // The splash is centred on the target as it stands now, or on the enemy itself when there
        // is no target.
        const Unit* target = executor.CurrentTarget();
        return Sphere(target ? target->Object().Position() : position, aimed->splashRadius);
    }
    // A range of exactly LongReach already counts as an area; a shorter one, or no strike, gives
    // nothing.
    const Combat::Strike* strike = executor.CurrentCombo()->GetStrike(executor.CurrentStrikeIndex());
    return strike && strike->strikeRange >= LongReach ? std::optional(Sphere(position, strike->strikeRange))
                                                      : std::nullopt;
}

} // namespace

std::optional<Vec3> AoeTelegraph::WayOut(Vec3 point) const
{
    constexpr float clearance = PlayerRadius + DodgeSafetyMargin;
    Vec3 away;
    float depth = 0;
    if (shape == AoeShape::Sphere || shape == AoeShape::SphereRect) {
        const Vec3 offset = Flat(point - center);
        // Depth is how far the point lies within the edge widened by the clearance of 0.4 + 0.3.
        // At 2 from the centre of a radius of 3 it is 3.7 - 2 = 1.7, so the way out is 4.7 long
        // and ends 6.7 from the centre.
        depth = radius + clearance - Length(offset);
        // At the very centre there is no direction to normalize, so a fixed one is taken.
        away = Length(offset) > 0.001f ? Normalized(offset) : Axis::Right;
    }
    if (shape == AoeShape::Rect || shape == AoeShape::SphereRect) {
        // A rectangle is left sideways, never through its ends.
        const Vec3 side = Normalized(glm::cross(Axis::Up, forward));
        const float along = glm::dot(Flat(point - rectOrigin), forward);
        const float lateral = glm::dot(Flat(point - rectOrigin), side);
        const float inside = width / 2 + clearance - std::abs(lateral);
        // With both shapes, the one that the point is deeper inside decides the direction. For a
        // rectangle alone, depth is still 0, so a point beyond the widened side is not taken as
        // inside.
        if (along >= -DodgeSafetyMargin && along <= length + DodgeSafetyMargin && inside > depth) {
            depth = inside;
            away = side * Sign(lateral);
        }
    }
    return depth > 0 && away != Vec3() ? std::optional(away * (depth + Overshoot)) : std::nullopt;
}

std::optional<AoeTelegraph> TryReadAoeTelegraph(const Unit& enemy)
{
    const ComboExecutor* executor = enemy.comboExecutor;
    const Combo::StrikeRef* strike = executor ? executor->GetStrikeRef() : nullptr;
    std::optional<AoeTelegraph> area = strike && strike->hit ? AreaOf(*strike->hit, enemy, *executor) : std::nullopt;
    // A facing with almost no horizontal part cannot be normalized reliably, so the default
    // direction stays.
    if (const Vec3 facing = Flat(enemy.Object().Forward()); area && SqrLength(facing) >= 0.0001f)
        area->forward = Normalized(facing);
    return area;
}

std::optional<float> TryGetEnemyAoeRadius(const Unit& enemy)
{
    const std::optional<AoeTelegraph> area = TryReadAoeTelegraph(enemy);
    // A combined sphere and rectangle yields nothing here, while a long plain strike counts as a
    // sphere.
    return area && area->shape == AoeShape::Sphere ? std::optional(area->radius) : std::nullopt;
}

} // namespace Vardello::Autoplay
