#include "legacy/melee/StrikerShape.h"

#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Melee {

const StrikeOutput StrikeOutput::NONE{};

std::array<Engine::Collider*, TStrikerShape::HITS_SIZE>& TStrikerShape::HITS()
{
    // One buffer for every shape: queries run one at a time on the main thread.
    static std::array<Engine::Collider*, HITS_SIZE> hits{};
    return hits;
}

void TStrikerShape::OnCreate()
{
    if (m_DebugView)
        m_DebugView->SetActive(false);
}

TStrikerShape::Pose TStrikerShape::PoseFor(const Engine::Transform& section) const
{
    return {section.TransformPoint(Position()), section.Rotation() * Engine::Euler(Rotation())};
}

void TStrikerShape::SetPose(const Engine::Transform& section)
{
    const Pose pose = PoseFor(section);
    m_CurrentPosition = pose.position;
    m_CurrentRotation = pose.rotation;
}

TStrikerShape::Pose TStrikerShape::SubStep(int i) const
{
    const float t = m_Predictions == 0 ? 1.f : static_cast<float>(i) / static_cast<float>(m_Predictions);
    if (t <= 0)
        return {m_PreviousPosition, m_PreviousRotation};
    if (t >= 1)
        return {m_CurrentPosition, m_CurrentRotation};
    return {Engine::LerpUnclamped(m_PreviousPosition, m_CurrentPosition, t),
            glm::normalize(glm::lerp(m_PreviousRotation, m_CurrentRotation, t))};
}

bool TStrikerShape::SamePose(const Pose& a, const Pose& b)
{
    return Engine::SqrLength(a.position - b.position) < 1e-10f && glm::dot(a.rotation, b.rotation) > 0.999999f;
}

void TStrikerShape::Start(const Engine::Transform& section)
{
    SetPose(section);
    m_PreviousPosition = m_CurrentPosition;
    m_PreviousRotation = m_CurrentRotation;
    m_IsCollecting = true;
    UpdateDebugView();
}

void TStrikerShape::Stop(const Engine::Transform&)
{
    m_IsCollecting = false;
    if (m_DebugView)
        m_DebugView->SetActive(false);
}

void TStrikerShape::Setup(const TStrikerShapeConfig*, const Engine::Transform&) {}

std::vector<StrikeOutput> TStrikerShape::Collect(const Engine::Transform& section, Engine::LayerMask mask,
                                                 int predictions, const Engine::UniqueId& strikerId,
                                                 const std::string& limb)
{
    m_Predictions = predictions;
    m_PreviousPosition = m_CurrentPosition;
    m_PreviousRotation = m_CurrentRotation;
    SetPose(section);
    std::vector<StrikeOutput> outputs;
    Pose last;
    for (int i = 0; i <= m_Predictions; ++i) {
        const Pose pose = SubStep(i);
        // A shape that has not moved would only find the same again.
        if (i > 0 && SamePose(pose, last))
            break;
        const int count = Cast(pose.position, pose.rotation, mask);
        last = pose;
        for (int hit = 0; hit < count; ++hit) {
            Engine::SceneObject& object = HITS()[hit]->Object();
            const bool known =
                std::ranges::any_of(outputs, [&](const StrikeOutput& o) { return o.Object.Get() == &object; });
            if (!known)
                outputs.push_back({&object, GetPoint(object, pose.position, pose.rotation), strikerId, limb});
        }
    }
    return outputs;
}

void TStrikerShape::DrawDebug(const Engine::Transform& section) const
{
    if (!m_IsCollecting) {
        const Pose rest = PoseFor(section);
        DrawDebugPose(rest.position, rest.rotation, DEBUG_NORMAL);
        return;
    }
    Pose last;
    for (int i = 0; i < m_Predictions; ++i) {
        const Pose pose = SubStep(i);
        if (i > 0 && SamePose(pose, last))
            break;
        DrawDebugPose(pose.position, pose.rotation, DEBUG_PREDICTED);
        last = pose;
    }
    DrawDebugPose(m_CurrentPosition, m_CurrentRotation, DEBUG_COLLECTING);
}

void StrikerSphere::Stop(const Engine::Transform& section)
{
    TStrikerShape::Stop(section);
    attackRadius.Clear();
}

void StrikerSphere::Setup(const TStrikerShapeConfig* config, const Engine::Transform&)
{
    attackRadius.Configure(Expect<SphereStrikerShapeConfig>(config).radius);
}

void StrikerSphere::UpdateDebugView()
{
    if (!m_DebugView || !ShowDebugView)
        return;
    m_DebugView->SetActive(true);
    m_DebugView->SetLocalScale(2 * Radius());
}

int StrikerSphere::Cast(Engine::Vec3 position, Engine::Quat, Engine::LayerMask mask)
{
    return static_cast<int>(Engine::Physics::OverlapSphere(position, Radius(), HITS(), mask).size());
}

Engine::Vec3 StrikerSphere::GetPoint(const Engine::SceneObject&, Engine::Vec3 position, Engine::Quat)
{
    return position;
}

void StrikerSphere::DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const
{
    // An octahedron: its six tips joined to their four neighbours.
    const float radius = Radius();
    const std::array<Engine::Vec3, 6> tips{Engine::Axis::Right, -Engine::Axis::Right,  Engine::Axis::Up,
                                           -Engine::Axis::Up,   Engine::Axis::Forward, -Engine::Axis::Forward};
    for (std::size_t a = 0; a < tips.size(); ++a)
        for (std::size_t b = a + 1; b < tips.size(); ++b)
            if (a / 2 != b / 2)
                Engine::DebugLines::Line(position + rotation * tips[a] * radius, position + rotation * tips[b] * radius,
                                         color);
}

std::pair<Engine::Vec3, Engine::Vec3> StrikerCapsule::Ends(Engine::Vec3 position, Engine::Quat rotation) const
{
    static constexpr std::array<Engine::Vec3, 3> axes{Engine::Axis::Right, Engine::Axis::Up, Engine::Axis::Forward};
    const auto index = static_cast<std::size_t>(m_Direction);
    if (index >= axes.size())
        throw std::out_of_range("capsule direction");
    const Engine::Vec3 half = rotation * axes[index] * (m_Height / 2);
    return {position + half, position - half};
}

int StrikerCapsule::Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask)
{
    const auto [from, to] = Ends(position, rotation);
    return static_cast<int>(Engine::Physics::OverlapCapsule(from, to, m_Radius, HITS(), mask).size());
}

Engine::Vec3 StrikerCapsule::GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation)
{
    const auto [from, to] = Ends(position, rotation);
    const float length = Engine::Distance(from, to);
    if (length < 0.00001f)
        return from;
    const Engine::Vec3 along = (to - from) / length;
    return from + along * std::clamp(glm::dot(hit.Position() - from, along), 0.f, length);
}

void StrikerCapsule::DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const
{
    // A ring of 24 segments about each cap's centre, square to the axis, and four lines along the sides.
    static constexpr int SEGMENTS = 24;
    const auto [from, to] = Ends(position, rotation);
    const float length = Engine::Distance(from, to);
    const Engine::Vec3 axis = length > 0.00001f ? (to - from) / length : rotation * Engine::Axis::Up;
    const Engine::Vec3 side = glm::abs(axis.y) < 0.99f ? glm::normalize(glm::cross(axis, Engine::Axis::Up))
                                                       : glm::normalize(glm::cross(axis, Engine::Axis::Right));
    const Engine::Vec3 other = glm::cross(axis, side);
    const auto around = [&](int k) {
        const float angle = static_cast<float>(k) * 2 * Engine::Pi / SEGMENTS;
        return (side * std::cos(angle) + other * std::sin(angle)) * m_Radius;
    };
    for (int k = 0; k < SEGMENTS; ++k) {
        Engine::DebugLines::Line(from + around(k), from + around(k + 1), color);
        Engine::DebugLines::Line(to + around(k), to + around(k + 1), color);
    }
    for (int k = 0; k < SEGMENTS; k += SEGMENTS / 4)
        Engine::DebugLines::Line(from + around(k), to + around(k), color);
}

} // namespace Melee
