/*
 * Draws the outline of a strike's area on the ground at impact. OnImpact chooses the outline by
 * the type of the hit, and ShowRound and ShowLane fetch a pooled visualizer through Take and start
 * it. For a travelling hit, SendAlong also creates a TravelingAoeSplashRuntime, which moves the
 * visualizer along until the path ends.
 */
#include "combat/hits/SplashStrikeEffect.h"

#include "combat/hits/Blow.h"
#include "combat/hits/HitShapes.h"
#include "combat/hits/SplashVisualizer.h"
#include "combat/units/Unit.h"
#include "foundation/services/SceneObjectPool.h"

namespace Vardello::Combat::Hits::EffectVisuals {

using namespace HitVariants;

void SplashStrikeEffect::OnImpact()
{
    constexpr float ShapelessRadius = 1.5f;
    if (!splashVisualizerTemplate || !data.unit)
        return;
    const Vec3 position = data.unit->Object().Position();
    const Quat rotation = data.unit->Object().Rotation();

    // A targeted hit without splash ends in this branch and draws nothing, rather than falling
    // through to the default circle at the end.
    if (const auto* targeted = HitAs<TargetedHit>()) {
        const Vec3 anchor = data.target ? data.target->Object().Position() : position;
        if (targeted->useSplash)
            ShowRound(anchor + rotation * targeted->splashOffset, rotation, targeted->splashRadius,
                      targeted->splashAngleDeg);
    } else if (const auto* wave = HitAs<HitTravelingAoe>()) {
        SendAlong(*wave);
    } else if (const auto* both = HitAs<HitAoeSphereRectangle>()) {
        // This is the same stored pose that the hit uses, so the outline matches the damage even
        // if the attacker has moved since the strike began. The value is present because the unit
        // was checked above.
        const auto area = both->TryGetSnapshot(&*data.unit).value();
        ShowRound(area.sphereCenter, area.rotation, both->radius);
        ShowLane(area.rectangleOrigin, area.rotation, both->width, both->length);
    } else if (const auto* lane = HitAs<HitAoeRectangle>()) {
        ShowLane(position + rotation * lane->localOffset, rotation, lane->width, lane->length);
    } else if (const auto* cone = HitAs<HitAoeSegment>()) {
        // An angle of 0 is still drawn as a sliver of 1 degree, and anything over 360 becomes a
        // full disc.
        ShowRound(position, rotation, cone->radius, Clamp(cone->angle, 1.f, 360.f));
    } else {
        // Besides the sphere, this catches a strike whose hit is of no type tested above; it gets
        // a circle of 1.5 m.
        const auto* sphere = HitAs<HitAoeSphere>();
        ShowRound(position, rotation, sphere ? sphere->radius : ShapelessRadius);
    }
}

SplashVisualizer* SplashStrikeEffect::Take(Vec3 position, Quat rotation) const
{
    SceneObject& object = SceneObjectPool::Instantiate(splashVisualizerTemplate, position, rotation);
    auto* splash = object.Find<SplashVisualizer>();
    // An instance without a visualizer is handed back to the pool at once, since the caller gets
    // null and couldn't release it.
    if (!splash)
        SceneObjectPool::Destroy(object);
    return splash;
}

SplashVisualizer* SplashStrikeEffect::ShowRound(Vec3 position, Quat rotation, float radius, float angle) const
{
    SplashVisualizer* splash = Take(position, rotation);
    // A sector of 360 degrees or more closes into a disc, while 120 stays a sector.
    const SplashShape shape = angle >= 360 ? SplashShape::Sphere : SplashShape::Sector;
    if (splash)
        splash->Show(splash->Object(), shape, std::max(radius, SmallestArea), angle, {}, duration);
    return splash;
}

SplashVisualizer* SplashStrikeEffect::ShowLane(Vec3 position, Quat rotation, float width, float length) const
{
    SplashVisualizer* splash = Take(position, rotation);
    if (splash)
        splash->ShowRectangle(splash->Object(), width, length, {}, duration);
    return splash;
}

void SplashStrikeEffect::SendAlong(const HitTravelingAoe& wave) const
{
    const auto start = wave.TryGetSnapshot(&*data.unit).value();
    SplashVisualizer* splash = wave.shape == TravelingAoeShape::Rectangle
                                   ? ShowLane(start.origin, start.rotation, wave.width, wave.length)
                                   : ShowRound(start.origin, start.rotation, wave.radius);
    if (!splash)
        return;
    // The journey, not the duration, decides when this outline ends: the runtime hides it on
    // arrival.
    splash->SetHoldOnComplete(true);
    // The path is built from the stored start and the hit's own settings, so the outline has the
    // same direction, speed and distance as the hit.
    SceneObject::Create("~TravelingAoeSplash").Add<TravelingAoeSplashRuntime>(*splash, TravelingAoePath(start, wave));
}

TravelingAoeSplashRuntime::TravelingAoeSplashRuntime(SplashVisualizer& visualizer, const TravelingAoePath& path)
    : visualizer(visualizer), path(path)
{
}

// The path moves first, so on the frame of arrival the outline is hidden where the previous frame
// left it. If the visualizer is gone before that, the runtime has nothing left to move and
// destroys its own object early.
void TravelingAoeSplashRuntime::OnUpdate()
{
    path.Advance();
    if (visualizer && !path.HasArrived()) {
        visualizer->SetWorldPose(path.Position(), path.Rotation());
        return;
    }
    if (visualizer)
        visualizer->Hide();
    Object().Destroy();
}

} // namespace Vardello::Combat::Hits::EffectVisuals
