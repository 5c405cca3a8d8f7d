#pragma once

#include "legacy/melee/NonTargetShape.h"

namespace Melee {

class SphereNonTargetStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    float radius = 1;
};

/// A ball about the fixed point, shown as a disc.
class StrikerSphereNonTarget final : public TNonTargetShape {
public:
    float m_Radius = 1;
    /// The disc painted on the ground while the attack charges; optional.
    Engine::Ref<Engine::GroundTelegraph> m_CircleRegion;
    float Radius = 0;

private:
    std::vector<Size> Sizes() override;
    void TakeSizes(const TStrikerShapeConfig* config) override;
    void SizeDebugView(Engine::SceneObject& view) const override;
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    void SizeTelegraph(Engine::GroundTelegraph& telegraph) const override;
    Engine::GroundTelegraph* Telegraph() const override;
    /// Draws in the shape's own colours, whatever the pose's.
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    float initialRadius = 0;
};

} // namespace Melee
