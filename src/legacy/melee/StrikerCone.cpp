#include "legacy/melee/StrikerCone.h"

#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <limits>

namespace Melee {

void StrikerCone::TakeSizes(const TStrikerShapeConfig* config)
{
    const auto& cone = Expect<ConeStrikerShapeConfig>(config);
    attackAngle.Configure(cone.angle);
    attackLength.Configure(cone.length);
}

void StrikerCone::SizeDebugView(Engine::SceneObject& view) const
{
    view.SetLocalScale({Length() * std::tan(Angle() / 2 * Engine::DegToRad) * 2, 0.01f, Length()});
}

int StrikerCone::Cast(Engine::Vec3, Engine::Quat rotation, Engine::LayerMask mask)
{
    const Engine::Vec3 forward = rotation * Engine::Axis::Forward;
    const auto found = Engine::Physics::OverlapSphere(detectTargetsPosition, Length(), HITS(), mask);
    // The whole angle is compared, with a little slack.
    const float least = std::cos(Angle() * Engine::DegToRad) - 0.05f;
    int kept = 0;
    for (Engine::Collider* collider : found) {
        Engine::Vec3 toward = collider->Object().Position() - detectTargetsPosition;
        const float length = Engine::Length(toward);
        toward = length > 0.00001f ? toward / length : Engine::Vec3(0);
        if (glm::dot(forward, toward) >= least)
            HITS()[static_cast<std::size_t>(kept++)] = collider;
    }
    return kept;
}

Engine::Vec3 StrikerCone::GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation)
{
    const Engine::Vec3 forward = rotation * Engine::Axis::Forward;
    const float squared = Engine::SqrLength(forward);
    if (squared < std::numeric_limits<float>::min())
        return position;
    return position + forward * (glm::dot(forward, hit.Position() - position) / squared);
}

void StrikerCone::DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color) const
{
    static constexpr Engine::Color COLOR{1, 0.92156863f, 0.015686275f, 1};
    static constexpr int SEGMENTS = 16;
    const Engine::Vec3 origin = Anchor(position);
    const float angle = Angle();
    const float length = Length();
    const auto edge = [&](float degrees) {
        return origin + rotation * Engine::AngleAxis(degrees, Engine::Axis::Up) * Engine::Axis::Forward * length;
    };
    const Engine::Vec3 left = edge(-angle / 2);
    const Engine::Vec3 right = edge(angle / 2);
    Engine::DebugLines::Line(origin, left, COLOR);
    Engine::DebugLines::Line(origin, right, COLOR);
    Engine::DebugLines::Line(left, right, COLOR);
    Engine::DebugLines::Line(origin, edge(0), COLOR);
    for (int k = 0; k < SEGMENTS; ++k) {
        const float step = angle / SEGMENTS;
        Engine::DebugLines::Line(edge(-angle / 2 + step * static_cast<float>(k)),
                                 edge(-angle / 2 + step * static_cast<float>(k + 1)), COLOR);
    }
}

Engine::GroundTelegraph* StrikerCone::Telegraph() const
{
    return m_Arc.Get();
}

void StrikerCone::SizeTelegraph(Engine::GroundTelegraph& telegraph) const
{
    telegraph.shape = Engine::GroundTelegraph::Shape::Arc;
    telegraph.angle = Angle();
    telegraph.facing = 0;
    telegraph.radius = Length();
}

} // namespace Melee
