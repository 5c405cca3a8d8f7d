#pragma once

#include "legacy/melee/NonTargetShape.h"

namespace Melee {

class RectangleNonTargetStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    float width = 1;
    float length = 2;
};

/// A box that starts at the fixed point and runs ahead along the section's forward axis.
class StrikerRectangleNonTarget final : public TNonTargetShape {
public:
    static constexpr float HEIGHT = 1.5f;

    float m_Width = 1;
    float m_Length = 2;
    /// The strip painted on the ground while the attack charges; optional.
    Engine::Ref<Engine::GroundTelegraph> m_Line;
    float Width = 0;
    float Length = 0;

private:
    std::vector<Size> Sizes() override;
    void TakeSizes(const TStrikerShapeConfig* config) override;
    void SizeDebugView(Engine::SceneObject& view) const override;
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    void SizeTelegraph(Engine::GroundTelegraph& telegraph) const override;
    Engine::GroundTelegraph* Telegraph() const override;
    /// Draws in the shape's own colours, whatever the pose's.
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    float initialLength = 0;
    float initialWidth = 0;
};

} // namespace Melee
