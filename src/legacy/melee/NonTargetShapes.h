#pragma once

#include "engine/render/GroundTelegraph.h"
#include "legacy/melee/StrikerShape.h"

namespace Melee {

class ConeStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    float angle = 45;
    float length = 1;
};

class RectangleNonTargetStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    float width = 1;
    float length = 2;
};

class SphereNonTargetStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    float radius = 1;
};

/// A shape that detects around a point fixed when the attack is released rather than around the moving limb, and
/// may paint a telegraph on the ground that fills while the attack charges.
class TNonTargetShape : public TStrikerShape {
public:
    Engine::Vec3 Position() const override { return m_Position; }
    void OnCreate() override;
    void PrepareVisualize(float visualizeTime) override;
    bool TryProcessVisual() override;
    void StopVisualize() override;

    Engine::Vec3 m_Position{0};
    /// Where it detects, fixed by the latest configuration.
    Engine::Vec3 detectTargetsPosition{0};

protected:
    /// The configuration is of the shape's own class: the point is fixed where the striker stands.
    void FixPoint(const Engine::Transform& striker);
    /// Where the volume stands when drawn: the fixed point while collecting, else the pose.
    Engine::Vec3 Anchor(Engine::Vec3 position) const { return m_IsCollecting ? detectTargetsPosition : position; }
    /// The shape's own ground telegraph, or null for a shape that shows nothing.
    virtual Engine::GroundTelegraph* Telegraph() const = 0;
    /// Gives the telegraph the detection sizes.
    virtual void SizeTelegraph(Engine::GroundTelegraph& telegraph) const = 0;
    Engine::Vec3 GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation) override;

    float m_VisualizeTimer = 0;
    float m_VisualizeTime = 0;
};

/// A sector ahead of the section, about the fixed point.
class StrikerCone final : public TNonTargetShape {
public:
    void Start(const Engine::Transform& section) override;
    void Stop(const Engine::Transform& section) override;
    void Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker) override;
    void UpdateDebugView() override;

    float m_Length = 1;
    float m_Angle = 45;
    /// The sector painted on the ground while the attack charges; optional.
    Engine::Ref<Engine::GroundTelegraph> m_Arc;
    /// Used for detection; 0 until a start or a configuration sets them.
    float Angle = 0;
    float Length = 0;

private:
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    Engine::Vec3 GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation) override;
    void SizeTelegraph(Engine::GroundTelegraph& telegraph) const override;
    Engine::GroundTelegraph* Telegraph() const override;
    /// Draws in the shape's own colours, whatever the pose's.
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    float initialAngle = 0;
    float initialLength = 0;
};

/// A box that starts at the fixed point and runs ahead along the section's forward axis.
class StrikerRectangleNonTarget final : public TNonTargetShape {
public:
    static constexpr float HEIGHT = 1.5f;

    void Start(const Engine::Transform& section) override;
    void Stop(const Engine::Transform& section) override;
    void Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker) override;
    void UpdateDebugView() override;

    float m_Width = 1;
    float m_Length = 2;
    /// The strip painted on the ground while the attack charges; optional.
    Engine::Ref<Engine::GroundTelegraph> m_Line;
    float Width = 0;
    float Length = 0;

private:
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    void SizeTelegraph(Engine::GroundTelegraph& telegraph) const override;
    Engine::GroundTelegraph* Telegraph() const override;
    /// Draws in the shape's own colours, whatever the pose's.
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    float initialLength = 0;
    float initialWidth = 0;
};

/// A ball about the fixed point, shown as a disc.
class StrikerSphereNonTarget final : public TNonTargetShape {
public:
    void Start(const Engine::Transform& section) override;
    void Stop(const Engine::Transform& section) override;
    void Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker) override;
    void UpdateDebugView() override;

    float m_Radius = 1;
    /// The disc painted on the ground while the attack charges; optional.
    Engine::Ref<Engine::GroundTelegraph> m_CircleRegion;
    float Radius = 0;

private:
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    void SizeTelegraph(Engine::GroundTelegraph& telegraph) const override;
    Engine::GroundTelegraph* Telegraph() const override;
    /// Draws in the shape's own colours, whatever the pose's.
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    float initialRadius = 0;
};

} // namespace Melee
