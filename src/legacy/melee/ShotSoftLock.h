#pragma once

#include "engine/camera/CameraShot.h"
#include "engine/core/Strings.h"
#include "engine/scripting/Kinds.h"
#include "legacy/melee/scripting/MeleeChoices.h"

#include <array>
#include <functional>

namespace Melee {

/// Places a camera on an orbit about a look point, turned by the orbit input, that widens and rises as the framed
/// pair draws apart across the screen.
class ShotSystemSoftLock {
public:
    /// The system's id among the camera's shot systems.
    static constexpr std::int32_t ID = Engine::StableHash("ShotSystemSoftLock");

    /// The two axes of the orbit input; none by default, since the engine has no look stick of its own.
    std::function<Engine::Vec2()> m_InputOrbit;
    /// The pair's separation on the screen at which the widening begins, and at which it is whole.
    float m_MinDistance = 1;
    float m_MaxDistance = 3;
    /// How high above the look point the orbit centre stands, and how far the camera orbits it, in metres.
    float m_Height = 0.5f;
    float m_Radius = 3;
    /// What the whole widening adds to that height and that radius.
    float m_ExtraHeight = 2;
    float m_ExtraRadius = 3;
    /// Degrees a second of yaw and of pitch for a whole unit of input, read against the shot's arguments.
    Engine::Scripting::PropertyGetDecimal m_InputSensitivityX;
    Engine::Scripting::PropertyGetDecimal m_InputSensitivityY;
    /// The whole range of pitch in degrees, half of it either way.
    float m_MaxPitch = 60;
    /// Seconds in which the widening and the orbit's angles catch up with where they are going.
    float m_SmoothTime = 0.5f;

    /// An orbit at 45 degrees of pitch, turned by 180 degrees a second for a whole unit of input.
    ShotSystemSoftLock();

    /// The angles, in degrees, that the orbit is going to.
    float Pitch() const { return m_OrbitAnglesTarget.x; }
    float Yaw() const { return m_OrbitAnglesTarget.y; }
    void SetPitch(float value) { m_OrbitAnglesTarget.x = value; }
    void SetYaw(float value) { m_OrbitAnglesTarget.y = value; }
    /// Sets where the orbit is and where it is going at once.
    void SetRotation(float pitch, float yaw);
    /// Turns the target angles further.
    void AddRotation(float pitch, float yaw) { m_OrbitAnglesTarget += Engine::Vec2(pitch, yaw); }
    /// The whole range of pitch, in degrees: the orbit stays within half of it either way.
    float MaxPitch() const { return m_MaxPitch; }
    void SetMaxPitch(float degrees) { m_MaxPitch = degrees; }

    /// How far the orbit has widened for a pair seen along the camera's forward axis: 0 to 1.
    float WideningRatio(Engine::Vec3 first, Engine::Vec3 second, Engine::Vec3 cameraForward) const;
    /// Continues from a camera at that pose, looking at the orbit centre; without a look point the centre stays
    /// where it was last.
    void Enter(Engine::Vec3 cameraPosition, Engine::Quat cameraRotation, std::optional<Engine::Vec3> lookPoint);
    /// One camera update: the camera's new position. The look point is absent when there is no look target.
    Engine::Vec3 Update(float dt, bool active, const Engine::Scripting::Args& args,
                        std::optional<Engine::Vec3> lookPoint, float wideningRatio);

    /// Where the orbit is now, and how far it has widened.
    Engine::Vec2 CurrentAngles() const { return m_OrbitAnglesCurrent; }
    float CurrentRatio() const { return m_CurrentRatio; }

private:
    /// The step of an angle towards its target the short way round.
    float DampAngle(float from, float to, float& velocity, float dt) const;
    float Height() const;
    /// Where the orbit turns about: above the look point, or where it was while there is none.
    Engine::Vec3 OrbitCentre(std::optional<Engine::Vec3> lookPoint) const;

    Engine::Vec3 m_LastTargetPosition{0};
    /// Pitch, yaw in degrees.
    Engine::Vec2 m_OrbitAnglesCurrent{45, 0};
    Engine::Vec2 m_OrbitAnglesTarget{45, 0};
    float m_CurrentRatio = 0;
    float m_RatioVelocity = 0;
    float m_VelocityX = 0;
    float m_VelocityY = 0;
};

/// The melee fight's camera: it orbits the point halfway between the player and the enemy it targets, keeping both
/// in view, and looks at that point.
class ShotTypeSoftLock final : public Engine::CameraShot {
public:
    /// A shot that frames the player and the target of his fight.
    ShotTypeSoftLock();

    /// The orbit that places the camera.
    ShotSystemSoftLock m_ShotSystemSoftLock;
    /// The look target's offset: the way to halfway to its combat target.
    Scripting::GetDirectionMeleeCharacterTarget lookOffset;

    /// Turns the orbit further, by degrees.
    void AddRotation(float pitch, float yaw) { m_ShotSystemSoftLock.AddRotation(pitch, yaw); }

    /// Halfway between the look target and its combat target; none without a look target.
    std::optional<Engine::Vec3> LookPoint() const override;
    /// The look target and its combat target.
    std::span<const Engine::Ref<Engine::SceneObject>> Ignore() const override;

private:
    void OnShotEnter(const Engine::SceneObject& camera) override;
    void OnShotUpdate(float dt) override;
    Engine::Scripting::Args Pair() const;

    mutable std::array<Engine::Ref<Engine::SceneObject>, 2> m_Ignore;
};

} // namespace Melee
