#pragma once

#include "legacy/melee/NonTargetShape.h"

namespace Melee {

/// A cone's angle, in degrees, and length for one attack.
class ConeStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    /// The sector's whole angle in degrees, and its radius.
    float angle = 45;
    float length = 1;
};

/// A sector ahead of the section, about the fixed point.
class StrikerCone final : public TNonTargetShape {
public:
    /// The wired sizes: the sector's radius, and its whole angle in degrees.
    float m_Length = 1;
    float m_Angle = 45;
    /// The sector painted on the ground while the attack charges; optional.
    Engine::Ref<Engine::GroundTelegraph> m_Arc;
    /// The sizes that detection uses: the attack's configured ones, else the wired ones.
    float Angle() const { return attackAngle.Over(m_Angle); }
    float Length() const { return attackLength.Over(m_Length); }

private:
    std::vector<AttackSize*> AttackSizes() override { return {&attackAngle, &attackLength}; }
    void TakeSizes(const TStrikerShapeConfig* config) override;
    void SizeDebugView(Engine::SceneObject& view) const override;
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    Engine::Vec3 GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation) override;
    void SizeTelegraph(Engine::GroundTelegraph& telegraph) const override;
    Engine::GroundTelegraph* Telegraph() const override;
    /// Draws in the shape's own colours, whatever the pose's.
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    AttackSize attackAngle;
    AttackSize attackLength;
};

} // namespace Melee
