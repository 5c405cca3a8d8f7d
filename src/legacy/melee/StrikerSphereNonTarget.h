#pragma once

#include "legacy/melee/NonTargetShape.h"

namespace Melee {

/// A non-target sphere's radius for one attack.
class SphereNonTargetStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    /// In metres.
    float radius = 1;
};

/// A ball about the fixed point, shown as a disc.
class StrikerSphereNonTarget final : public TNonTargetShape {
public:
    /// The wired radius.
    float m_Radius = 1;
    /// The disc painted on the ground while the attack charges; optional.
    Engine::Ref<Engine::GroundTelegraph> m_CircleRegion;
    /// The radius that detection uses: the attack's configured one, else the wired one.
    float Radius() const { return attackRadius.Over(m_Radius); }

private:
    std::vector<AttackSize*> AttackSizes() override { return {&attackRadius}; }
    void TakeSizes(const TStrikerShapeConfig* config) override;
    void SizeDebugView(Engine::SceneObject& view) const override;
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    void SizeTelegraph(Engine::GroundTelegraph& telegraph) const override;
    Engine::GroundTelegraph* Telegraph() const override;
    /// Draws in the shape's own colours, whatever the pose's.
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    AttackSize attackRadius;
};

} // namespace Melee
