/*
 * Turns a strike's hit into an outline on the ground, a ring label or a line of text. Draw,
 * TryGetAoeRingInfo and DescribeCurrentHit each find the kind of hit by trying one dynamic_cast
 * after another, so a new kind needs a branch in all three. A hit that fits no branch draws
 * nothing, gets no ring and is described by the name of its type. No state is kept between calls.
 */
#include "devtools/overlays/HitShapeDebug.h"

#include "combat/hits/HitShapes.h"
#include "combat/hits/HitTravelingAoe.h"
#include "combat/units/Unit.h"
#include "devtools/gui/Gui.h"
#include "devtools/overlays/WorldSketch.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Cheats::HitShapeDebug {

using namespace Combat::Hits::HitVariants;
using namespace WorldSketch;
using Gui::Number;

namespace {

std::string Dimensions(float width, float length)
{
    return Number(width) + "×" + Number(length);
}

std::string ShapeName(const HitTravelingAoe& hit)
{
    return EnumNames<TravelingAoeShape>::GetName(hit.shape);
}

void DrawCone(const HitAoeSegment& cone, const SceneObject& owner, Color color)
{
    DrawRing(owner.Position(), cone.radius, color);
    // The facing is flattened before it is normalised, so the edges of a tilted owner stay level
    // and keep the full radius.
    const Vec3 reach = Normalized(Flat(owner.Forward())) * cone.radius;
    // Half the angle goes to either side: 90° gives edges at -45° and 45°. At 360° or more both
    // edges meet straight behind the owner.
    const float halfAngle = Clamp(cone.angle / 2, 0.f, 180.f);
    for (const float angle : {-halfAngle, halfAngle})
        DrawLine(owner.Position(), owner.Position() + AngleAxis(angle, Axis::Up) * reach, color);
}

void DrawTravelling(const HitTravelingAoe& hit, const Unit& owner, Color color)
{
    // Relies on the hit giving a snapshot for this owner; value() throws on an empty one.
    const HitTravelingAoe::Snapshot start = hit.TryGetSnapshot(&owner).value();
    if (hit.shape == TravelingAoeShape::Rectangle) {
        // The rectangle is drawn as the whole strip it sweeps: a length of 2 over a distance of 6
        // gives 8.
        DrawRectangle(start.origin, start.rotation, hit.width, hit.length + hit.distance, color);
    } else {
        // Any other shape gets a ring at its start and a line along its path, with no ring at the
        // far end.
        DrawRing(start.origin, hit.radius, color);
        DrawLine(start.origin, start.origin + start.direction * hit.distance, color);
    }
}

} // namespace

void Draw(const Combat::StrikeHit& hit, const Unit& owner, Color color)
{
    const SceneObject& body = owner.Object();
    if (const auto* sphere = dynamic_cast<const HitAoeSphere*>(&hit)) {
        DrawRing(body.Position(), sphere->radius, color);
    } else if (const auto* cone = dynamic_cast<const HitAoeSegment*>(&hit)) {
        DrawCone(*cone, body, color);
    } else if (const auto* box = dynamic_cast<const HitAoeRectangle*>(&hit)) {
        // The offset is in the owner's own space, so TransformPoint turns it along with him, and
        // his rotation aligns the box.
        DrawRectangle(body.TransformPoint(box->localOffset), body.Rotation(), box->width, box->length, color);
    } else if (const auto* both = dynamic_cast<const HitAoeSphereRectangle*>(&hit)) {
        const HitAoeSphereRectangle::Snapshot place = both->TryGetSnapshot(&owner).value();
        DrawRing(place.sphereCenter, both->radius, color);
        DrawRectangle(place.rectangleOrigin, place.rotation, both->width, both->length, color);
    } else if (const auto* travelling = dynamic_cast<const HitTravelingAoe*>(&hit)) {
        DrawTravelling(*travelling, owner, color);
    }
}

std::optional<RingInfo> TryGetAoeRingInfo(const Combat::StrikeHit& hit)
{
    if (const auto* sphere = dynamic_cast<const HitAoeSphere*>(&hit))
        return RingInfo{sphere->radius, fmt::format("AoE sphere r={}m", Number(sphere->radius))};
    if (const auto* cone = dynamic_cast<const HitAoeSegment*>(&hit))
        return RingInfo{cone->radius,
                        fmt::format("AoE cone r={}m  {}°", Number(cone->radius), FormatNumber(cone->angle, "0"))};
    // A box has no radius, so half its longer side stands in for one: 2×6 puts the label 3 from
    // the attacker.
    if (const auto* box = dynamic_cast<const HitAoeRectangle*>(&hit))
        return RingInfo{std::max(box->width, box->length) / 2, "AoE box " + Dimensions(box->width, box->length)};
    if (const auto* both = dynamic_cast<const HitAoeSphereRectangle*>(&hit))
        return RingInfo{
            // The largest half extent wins: a radius of 2 with a 3×8 box gives max(2, 1.5, 4) = 4.
            std::max({both->radius, both->width / 2, both->length / 2}),
            fmt::format("AoE sphere+box r={}m {}", Number(both->radius), Dimensions(both->width, both->length))};
    // Only the rectangle counts the distance travelled: width 2, length 2 and distance 6 give 8 /
    // 2 = 4. Other shapes keep their own radius, which matches the ring that DrawTravelling puts
    // at the start.
    if (const auto* travelling = dynamic_cast<const HitTravelingAoe*>(&hit))
        return RingInfo{travelling->shape == TravelingAoeShape::Rectangle
                            ? std::max(travelling->width, travelling->length + travelling->distance) / 2
                            : travelling->radius,
                        "Travel AoE " + ShapeName(*travelling)};
    return std::nullopt;
}

std::string DescribeCurrentHit(const Combat::StrikeHit* hit, float strikeRange)
{
    // Shows the authored radius beside the smaller of it and the strike range: 5 with a range of 3
    // reads 5 and 3. A range of 0, passed when there is no strike, brings the second figure to 0.
    const auto clampedRadius = [strikeRange](float radius) {
        return fmt::format("authored r={}m → clamped {}m", Number(radius), Number(std::min(radius, strikeRange)));
    };
    // Has to come first: the casts would let a null through, but typeid(*hit) at the end would
    // throw on it.
    if (!hit)
        return "n/a";
    if (const auto* sphere = dynamic_cast<const HitAoeSphere*>(hit))
        return "AoE Sphere  " + clampedRadius(sphere->radius);
    if (const auto* cone = dynamic_cast<const HitAoeSegment*>(hit))
        return fmt::format("AoE Cone  {}  a={}°", clampedRadius(cone->radius), FormatNumber(cone->angle, "0"));
    if (const auto* box = dynamic_cast<const HitAoeRectangle*>(hit))
        return fmt::format("AoE Box  {}  (per-unit gate {}m)", Dimensions(box->width, box->length),
                           Number(strikeRange));
    if (const auto* both = dynamic_cast<const HitAoeSphereRectangle*>(hit))
        return fmt::format("AoE Sphere+Box  r={}m  box {}", Number(both->radius),
                           Dimensions(both->width, both->length));
    if (const auto* travelling = dynamic_cast<const HitTravelingAoe*>(hit))
        return fmt::format("Travel AoE {}  dist={}m speed={}", ShapeName(*travelling), Number(travelling->distance),
                           Number(travelling->speed));
    if (dynamic_cast<const TargetedHit*>(hit))
        return fmt::format("Targeted  gate={}m", Number(strikeRange));
    // Dereferencing gives the type the hit has at run time, so a kind without a branch still shows
    // its own name.
    return ShortTypeName(typeid(*hit));
}

} // namespace Vardello::Cheats::HitShapeDebug
