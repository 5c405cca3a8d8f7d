/*
 * Tests a ball about detectTargetsPosition for a strike. One radius, the attack's own or else the
 * wired one, sizes the overlap query, the debug drawing and the ground disc alike, so the picture
 * matches the reach.
 */
#include "legacy/melee/StrikerSphereNonTarget.h"

#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"

namespace Melee {

void StrikerSphereNonTarget::TakeSizes(const TStrikerShapeConfig* config)
{
    // Expect throws on null or another configuration class before the radius changes.
    attackRadius.Configure(Expect<SphereNonTargetStrikerShapeConfig>(config).radius);
}

void StrikerSphereNonTarget::SizeDebugView(Engine::SceneObject& view) const
{
    view.SetLocalScale(2 * Radius());
}

// The pose is ignored, so every step of a sweep queries the same place; the colliders land in the
// shared HITS buffer.
int StrikerSphereNonTarget::Cast(Engine::Vec3, Engine::Quat, Engine::LayerMask mask)
{
    return static_cast<int>(Engine::Physics::OverlapSphere(detectTargetsPosition, Radius(), HITS(), mask).size());
}

void StrikerSphereNonTarget::DrawDebugPose(Engine::Vec3 position, Engine::Quat, Engine::Color) const
{
    const Engine::Vec3 origin = Anchor(position);
    const float radius = Radius();
    Engine::DebugLines::Sphere(origin, radius, {0, 0.8f, 1, 0.3f});
    Engine::DebugLines::Circle(origin, radius, {0, 0.5f, 1, 1});
}

Engine::GroundTelegraph* StrikerSphereNonTarget::Telegraph() const
{
    return m_CircleRegion.Get();
}

void StrikerSphereNonTarget::SizeTelegraph(Engine::GroundTelegraph& telegraph) const
{
    telegraph.shape = Engine::GroundTelegraph::Shape::Circle;
    telegraph.offset = {0, 0};
    telegraph.radius = Radius();
}

} // namespace Melee
