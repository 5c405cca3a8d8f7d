#pragma once

#include "legacy/melee/NonTargetShape.h"

namespace Melee {

/// A non-target box's width and length for one attack.
class RectangleNonTargetStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    /// Across and ahead, in metres.
    float width = 1;
    float length = 2;
};

/// A box that starts at the fixed point and runs ahead along the section's forward axis.
class StrikerRectangleNonTarget final : public TNonTargetShape {
public:
    /// How high the box stands over its fixed point, whatever the attack.
    static constexpr float HEIGHT = 1.5f;

    /// The wired sizes.
    float m_Width = 1;
    float m_Length = 2;
    /// The strip painted on the ground while the attack charges; optional.
    Engine::Ref<Engine::GroundTelegraph> m_Line;
    /// The sizes that detection uses: the attack's configured ones, else the wired ones.
    float Width() const { return attackWidth.Over(m_Width); }
    float Length() const { return attackLength.Over(m_Length); }

private:
    std::vector<AttackSize*> AttackSizes() override { return {&attackWidth, &attackLength}; }
    void TakeSizes(const TStrikerShapeConfig* config) override;
    void SizeDebugView(Engine::SceneObject& view) const override;
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    void SizeTelegraph(Engine::GroundTelegraph& telegraph) const override;
    Engine::GroundTelegraph* Telegraph() const override;
    /// Draws in the shape's own colours, whatever the pose's.
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    AttackSize attackWidth;
    AttackSize attackLength;
};

} // namespace Melee
