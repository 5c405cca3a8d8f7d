#pragma once

#include "engine/render/GroundTelegraph.h"
#include "legacy/melee/StrikerShape.h"

#include <stdexcept>

namespace Melee {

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
    /// The configuration as the shape's own class; anything else is refused.
    template <class Config>
    static const Config& Expect(const TStrikerShapeConfig* config)
    {
        const auto* own = dynamic_cast<const Config*>(config);
        if (!own)
            throw std::invalid_argument("invalid config type");
        return *own;
    }
    /// A detection size that no configuration set takes the editor's.
    static void Default(float& size, float editor);
    /// The size used for detection, or the editor's while none is set.
    static float Shown(float size, float editor);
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

} // namespace Melee
