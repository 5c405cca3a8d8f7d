/*
 * Takes a ground marker from the pool when a strike is configured, fills it during the cast and
 * returns it at the finish. Configure calls the PlaceRegion of the concrete kind, which tests the
 * strike's hit shape, takes a region and sizes it. The one region taken is kept in visualizer, on
 * which ProcessCast and OnFinish work; while that is null, both do nothing.
 */
#include "combat/hits/TelegraphStrikeEffects.h"

#include "combat/hits/HitShapes.h"
#include "combat/hits/HitTravelingAoe.h"
#include "combat/units/Unit.h"
#include "engine/render/GroundTelegraph.h"
#include "foundation/services/SceneObjectPool.h"

namespace Vardello::Combat::Hits::EffectVisuals {

using namespace HitVariants;

namespace {

void MakeLine(GroundTelegraph* region, float width, float length)
{
    if (!region)
        return;
    region->shape = GroundTelegraph::Shape::Line;
    region->width = width;
    region->length = length;
}

// An angle below 360 makes an arc, anything else a circle. A null region, from a template without
// a GroundTelegraph, is ignored.
void MakeRound(GroundTelegraph* region, float radius, float angle = 360)
{
    if (!region)
        return;
    region->shape = angle < 360 ? GroundTelegraph::Shape::Arc : GroundTelegraph::Shape::Circle;
    region->radius = radius;
    region->angle = angle;
}

} // namespace

void TelegraphStrikeEffect::Configure(const StrikeEffectData& effectData)
{
    data = effectData;
    if (data.unit && visualizerTemplate)
        PlaceRegion();
}

// Uses the unit's foot point, or its own object if it has none. The offset is in that object's
// space, and parenting makes the region move and turn with the unit.
GroundTelegraph* TelegraphStrikeEffect::TakeRegionAtFeet(Vec3 localOffset)
{
    SceneObject& feet = data.unit->footPoint ? *data.unit->footPoint : data.unit->Object();
    return TakeRegion(feet.TransformPoint(localOffset), feet.Rotation(), &feet);
}

GroundTelegraph* TelegraphStrikeEffect::TakeRegion(Vec3 position, Quat rotation, SceneObject* parent)
{
    SceneObject& object = SceneObjectPool::Instantiate(visualizerTemplate, position, rotation, parent);
    visualizer = object.Find<GroundTelegraph>();
    if (!visualizer) {
        SceneObjectPool::Destroy(object);
        return nullptr;
    }
    visualizer->fill = 0;
    // Stays inactive until ProcessCast reports progress above 0, so an empty region does not show
    // before the cast begins.
    object.SetActive(false);
    return visualizer;
}

void TelegraphStrikeEffect::ProcessCast(float deltaTime, float progress)
{
    if (!visualizer)
        return;
    const float castDuration = data.strikeRef->castDuration;
    visualizeTimer += deltaTime;
    // Fills by the time added up here, not by progress: 0.3 s of a 1.2 s cast give 0.25. A strike
    // without a cast duration is full at once, which also avoids dividing by zero.
    visualizer->fill = castDuration > 0 ? Clamp01(visualizeTimer / castDuration) : 1;
    visualizer->Object().SetActive(progress > 0);
}

void TelegraphStrikeEffect::OnFinish()
{
    // Cleared as it is returned, so that a late ProcessCast cannot touch a region that is back in
    // the pool.
    if (const GroundTelegraph* region = std::exchange(visualizer, nullptr))
        SceneObjectPool::Destroy(region->Object());
}

void EffectAoeRectangle::PlaceRegion()
{
    if (const auto* lane = HitAs<HitAoeRectangle>()) {
        MakeLine(TakeRegionAtFeet(lane->localOffset), lane->width, lane->length);
    } else if (const auto* both = HitAs<HitAoeSphereRectangle>()) {
        const auto area = both->TryGetSnapshot(&*data.unit).value();
        MakeLine(TakeRegion(area.rectangleOrigin, area.rotation), both->width, both->length);
    } else if (const auto* wave = HitAs<HitTravelingAoe>()) {
        const auto start = wave->TryGetSnapshot(&*data.unit).value();
        // A rectangular wave reaches forward from its origin, so its lane is the distance plus its
        // own length. A round one also reaches a radius behind its origin: radius 2 and distance 6
        // cover from 2 behind to 8 ahead, a lane 10 long and 4 wide.
        if (wave->shape == TravelingAoeShape::Rectangle)
            MakeLine(TakeRegion(start.origin, start.rotation), wave->width, wave->length + wave->distance);
        else
            MakeLine(TakeRegion(start.origin - start.direction * wave->radius, start.rotation), 2 * wave->radius,
                     wave->distance + 2 * wave->radius);
    }
}

void EffectAoeSegment::PlaceRegion()
{
    if (const auto* cone = HitAs<HitAoeSegment>())
        MakeRound(TakeRegionAtFeet({}), cone->radius, cone->angle);
}

void EffectAoeSphere::PlaceRegion()
{
    if (const auto* sphere = HitAs<HitAoeSphere>())
        MakeRound(TakeRegionAtFeet({}), sphere->radius);
    else if (const auto* both = HitAs<HitAoeSphereRectangle>())
        // The circle lands where the strike began, even if the attacker turns or is knocked back meanwhile.
        MakeRound(TakeRegion(both->TryGetSnapshot(&*data.unit).value().sphereCenter, {}), both->radius);
    else if (const auto* wave = HitAs<HitTravelingAoe>(); wave && wave->shape == TravelingAoeShape::Sphere)
        MakeRound(TakeRegion(wave->TryGetSnapshot(&*data.unit).value().origin, {}), wave->radius);
}

} // namespace Vardello::Combat::Hits::EffectVisuals
