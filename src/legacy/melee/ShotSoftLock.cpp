/*
 * Works out where a camera stands each frame on a smoothed orbit about a point tied to the player
 * and the current target. ShotTypeSoftLock reads the scene and hands plain values to
 * ShotSystemSoftLock, which holds the orbit's state. Enter seeds the angles from a given camera
 * pose; Update then moves them by input and damping. When there is no look point, both fall back
 * on the centre that the last Update stored.
 */
#include "legacy/melee/ShotSoftLock.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scripting/Choices.h"

#include <cmath>
#include <limits>

namespace Melee {

namespace {

constexpr float Tiny = std::numeric_limits<float>::min();

} // namespace

ShotSystemSoftLock::ShotSystemSoftLock()
    : m_InputSensitivityX(Engine::Scripting::Constant(180.0)), m_InputSensitivityY(Engine::Scripting::Constant(180.0))
{
}

void ShotSystemSoftLock::SetRotation(float pitch, float yaw)
{
    m_OrbitAnglesTarget = m_OrbitAnglesCurrent = {pitch, yaw};
}

float ShotSystemSoftLock::WideningRatio(Engine::Vec3 first, Engine::Vec3 second, Engine::Vec3 cameraForward) const
{
    Engine::Vec3 apart = second - first;
    // Takes out the depth along the view, so that only separation across it counts. Dividing by
    // the squared length lets the axis have any length: (3, 0, 4) seen along (0, 0, 2) loses (0,
    // 0, 4) and measures 3. A zero axis would divide by zero, so the full distance is used
    // instead.
    if (Engine::SqrLength(cameraForward) >= Tiny)
        apart -= cameraForward * (glm::dot(apart, cameraForward) / Engine::SqrLength(cameraForward));
    if (m_MaxDistance == m_MinDistance)
        return 0;
    return Engine::Clamp01((Engine::Length(apart) - m_MinDistance) / (m_MaxDistance - m_MinDistance));
}

float ShotSystemSoftLock::Height() const
{
    return m_Height + m_ExtraHeight * Engine::Clamp01(m_CurrentRatio);
}

Engine::Vec3 ShotSystemSoftLock::OrbitCentre(std::optional<Engine::Vec3> lookPoint) const
{
    // The stored centre already includes the height, so it is not added again.
    return lookPoint ? *lookPoint + Engine::Axis::Up * Height() : m_LastTargetPosition;
}

void ShotSystemSoftLock::Enter(Engine::Vec3 cameraPosition, Engine::Quat cameraRotation,
                               std::optional<Engine::Vec3> lookPoint)
{
    const Engine::Vec3 centre = OrbitCentre(lookPoint);
    float pitch = Engine::ToEuler(Engine::LookRotation(centre - cameraPosition, Engine::Axis::Up)).x;
    // Brings the angle into -180 to 180 before the clamp. With a range of 60, 350 becomes -10 and
    // is kept; unwrapped, it would be clamped to 30.
    pitch = Engine::Repeat(pitch, 360);
    if (pitch > 180)
        pitch -= 360;
    pitch = Engine::Clamp(pitch, -m_MaxPitch / 2, m_MaxPitch / 2);
    SetRotation(pitch, Engine::ToEuler(cameraRotation).y);
}

float ShotSystemSoftLock::DampAngle(float from, float to, float& velocity, float dt) const
{
    if (dt <= Tiny)
        return from;
    // Reduces the difference to one turn, then takes the shorter way: from 350 to 10, -340 becomes
    // 20 and the step heads for 370. The current angle may so leave 0 to 360, which the next
    // call's reduction absorbs.
    float delta = Engine::Clamp(to - from - std::floor((to - from) / 360) * 360, 0.f, 360.f);
    if (delta > 180)
        delta -= 360;
    return Engine::SmoothDamp(from, from + delta, velocity, m_SmoothTime, dt);
}

Engine::Vec3 ShotSystemSoftLock::Update(float dt, bool active, const Engine::Scripting::Args& args,
                                        std::optional<Engine::Vec3> lookPoint, float wideningRatio)
{
    // The input function is empty by default, and calling it then would throw. A shot that is not
    // live takes no input but still damps towards its target angles.
    if (active && m_InputOrbit) {
        const Engine::Vec2 input = m_InputOrbit();
        if (glm::dot(input, input) >= 1e-10f) {
            m_OrbitAnglesTarget.x += input.y * static_cast<float>(m_InputSensitivityY.Get(args)) * dt;
            m_OrbitAnglesTarget.y += input.x * static_cast<float>(m_InputSensitivityX.Get(args)) * dt;
        }
    }
    if (dt > Tiny)
        m_CurrentRatio = Engine::SmoothDamp(m_CurrentRatio, wideningRatio, m_RatioVelocity, m_SmoothTime, dt);
    const float r = Engine::Clamp01(m_CurrentRatio);
    const float radius = m_Radius + m_ExtraRadius * r;
    // Also limits what SetPitch and AddRotation stored unchecked; with the default range the
    // initial 45 becomes 30.
    m_OrbitAnglesTarget.x = Engine::Clamp(m_OrbitAnglesTarget.x, -m_MaxPitch / 2, m_MaxPitch / 2);
    if (m_OrbitAnglesTarget.y < 0)
        m_OrbitAnglesTarget.y += 360;
    else if (m_OrbitAnglesTarget.y >= 360)
        m_OrbitAnglesTarget.y -= 360;
    m_OrbitAnglesCurrent.x = DampAngle(m_OrbitAnglesCurrent.x, m_OrbitAnglesTarget.x, m_VelocityX, dt);
    m_OrbitAnglesCurrent.y = DampAngle(m_OrbitAnglesCurrent.y, m_OrbitAnglesTarget.y, m_VelocityY, dt);
    // Must follow the ratio's update, because the centre's height is derived from it.
    m_LastTargetPosition = OrbitCentre(lookPoint);
    const Engine::Quat rotation = Engine::Euler(m_OrbitAnglesCurrent.x, m_OrbitAnglesCurrent.y, 0);
    return m_LastTargetPosition - radius * (rotation * Engine::Axis::Forward);
}

ShotTypeSoftLock::ShotTypeSoftLock()
{
    lookOffset.m_Character = Engine::Scripting::PlayerObject();
}

Engine::Scripting::Args ShotTypeSoftLock::Pair() const
{
    const Engine::Character* player = Engine::Character::Player();
    return Engine::Scripting::Args(player ? &player->Object() : nullptr);
}

std::optional<Engine::Vec3> ShotTypeSoftLock::LookPoint() const
{
    const Engine::Scripting::Args pair = Pair();
    if (!pair.Self())
        return std::nullopt;
    return pair.Self()->Position() + lookOffset.Get(pair);
}

std::span<const Engine::Ref<Engine::SceneObject>> ShotTypeSoftLock::Ignore() const
{
    const Engine::Character* player = Engine::Character::Player();
    // Kept in a member because the returned span points into it; the next call overwrites it.
    // Either entry may be null.
    m_Ignore = {player ? &player->Object() : nullptr, player ? player->Combat().Targets().Primary() : nullptr};
    return m_Ignore;
}

void ShotTypeSoftLock::OnShotEnter(const Engine::SceneObject& camera)
{
    m_ShotSystemSoftLock.Enter(camera.Position(), camera.Rotation(), LookPoint());
}

void ShotTypeSoftLock::OnShotUpdate(float dt)
{
    const Engine::Character* player = Engine::Character::Player();
    float ratio = 0;
    if (player) {
        const Engine::SceneObject* enemy = player->Combat().Targets().Primary();
        const Engine::Vec3 from = player->Object().Position();
        // Without an enemy both ends coincide, so the separation is 0 and the default distances
        // give a ratio of 0.
        ratio = m_ShotSystemSoftLock.WideningRatio(from, enemy ? enemy->Position() : from, Object().Forward());
    }
    Object().SetPosition(m_ShotSystemSoftLock.Update(dt, IsLive(), Pair(), LookPoint(), ratio));
}

} // namespace Melee
