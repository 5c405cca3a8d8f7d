#pragma once

#include "legacy/melee/NonTargetShape.h"

namespace Melee {

class ConeStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    float angle = 45;
    float length = 1;
};

/// A sector ahead of the section, about the fixed point.
class StrikerCone final : public TNonTargetShape {
public:
    float m_Length = 1;
    float m_Angle = 45;
    /// The sector painted on the ground while the attack charges; optional.
    Engine::Ref<Engine::GroundTelegraph> m_Arc;
    /// Used for detection; 0 until a start or a configuration sets them.
    float Angle = 0;
    float Length = 0;

private:
    std::vector<Size> Sizes() override;
    void TakeSizes(const TStrikerShapeConfig* config) override;
    void SizeDebugView(Engine::SceneObject& view) const override;
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    Engine::Vec3 GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation) override;
    void SizeTelegraph(Engine::GroundTelegraph& telegraph) const override;
    Engine::GroundTelegraph* Telegraph() const override;
    /// Draws in the shape's own colours, whatever the pose's.
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    float initialAngle = 0;
    float initialLength = 0;
};

} // namespace Melee
