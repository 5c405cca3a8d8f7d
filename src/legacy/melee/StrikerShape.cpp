#include "legacy/melee/StrikerShape.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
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

void TStrikerShape::SetPose(const Engine::Transform& section)
{
    m_CurrentPosition = section.TransformPoint(Position());
    const Engine::Vec3 angles = Rotation();
    m_CurrentRotation = section.Rotation() * Engine::Euler(angles);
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
    Engine::Vec3 lastPosition{0};
    Engine::Quat lastRotation{1, 0, 0, 0};
    for (int i = 0; i <= m_Predictions; ++i) {
        const float t = m_Predictions == 0 ? 1.f : static_cast<float>(i) / static_cast<float>(m_Predictions);
        const Engine::Vec3 position = t <= 0   ? m_PreviousPosition
                                      : t >= 1 ? m_CurrentPosition
                                               : Engine::LerpUnclamped(m_PreviousPosition, m_CurrentPosition, t);
        const Engine::Quat rotation = t <= 0   ? m_PreviousRotation
                                      : t >= 1 ? m_CurrentRotation
                                               : glm::normalize(glm::lerp(m_PreviousRotation, m_CurrentRotation, t));
        // A shape that has not moved would only find the same again.
        if (i > 0 && Engine::SqrLength(position - lastPosition) < 1e-10f &&
            glm::dot(rotation, lastRotation) > 0.999999f)
            break;
        const int count = Cast(position, rotation, mask);
        lastPosition = position;
        lastRotation = rotation;
        for (int hit = 0; hit < count; ++hit) {
            Engine::SceneObject& object = HITS()[hit]->Object();
            const bool known =
                std::ranges::any_of(outputs, [&](const StrikeOutput& o) { return o.Object.Get() == &object; });
            if (!known)
                outputs.push_back({&object, GetPoint(object, position, rotation), strikerId, limb});
        }
    }
    return outputs;
}

void StrikerSphere::Start(const Engine::Transform& section)
{
    TStrikerShape::Start(section);
    initialRadius = m_Radius;
    if (Radius == 0)
        Radius = m_Radius;
}

void StrikerSphere::Stop(const Engine::Transform& section)
{
    TStrikerShape::Stop(section);
    Radius = initialRadius;
}

void StrikerSphere::Setup(const TStrikerShapeConfig* config, const Engine::Transform&)
{
    const auto* sphere = dynamic_cast<const SphereStrikerShapeConfig*>(config);
    if (!sphere)
        throw std::invalid_argument("invalid config type");
    Radius = sphere->radius;
}

void StrikerSphere::UpdateDebugView()
{
    if (!m_DebugView || !ShowDebugView)
        return;
    m_DebugView->SetActive(true);
    m_DebugView->SetLocalScale(2 * Radius);
}

int StrikerSphere::Cast(Engine::Vec3 position, Engine::Quat, Engine::LayerMask mask)
{
    return static_cast<int>(Engine::Physics::OverlapSphere(position, Radius, HITS(), mask).size());
}

Engine::Vec3 StrikerSphere::GetPoint(const Engine::SceneObject&, Engine::Vec3 position, Engine::Quat)
{
    return position;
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

} // namespace Melee
