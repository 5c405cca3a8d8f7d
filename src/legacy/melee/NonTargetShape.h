#pragma once

#include "engine/render/GroundTelegraph.h"
#include "legacy/melee/StrikerShape.h"

#include <stdexcept>
#include <vector>

namespace Melee {

/// A shape that detects around a point fixed when the attack is released rather than around the moving limb, and
/// may paint a telegraph on the ground that fills while the attack charges. Each of its sizes comes three times: the
/// editor's, the one detection uses (a configuration's, else the editor's), and the editor's as the latest start found
/// it, to which a stop returns.
class TNonTargetShape : public TStrikerShape {
public:
    Engine::Vec3 Position() const override { return m_Position; }
    void OnCreate() override;
    /// Records the editor sizes; a detection size that no configuration set takes the editor's.
    void Start(const Engine::Transform& section) final;
    /// Each detection size returns to the editor's as the latest start recorded it.
    void Stop(const Engine::Transform& section) final;
    /// Takes the sizes of a configuration of the shape's own class and fixes the point where the striker stands.
    void Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker) final;
    /// Shows the debug view, when there is one and it is wanted, at the detection sizes.
    void UpdateDebugView() final;
    void PrepareVisualize(float visualizeTime) override;
    bool TryProcessVisual() override;
    void StopVisualize() override;

    Engine::Vec3 m_Position{0};
    /// Where it detects, fixed by the latest configuration.
    Engine::Vec3 detectTargetsPosition{0};

protected:
    /// One size of the shape, as its three fields.
    struct Size {
        float* editor;
        float* detection;
        float* initial;
    };
    /// The shape's sizes.
    virtual std::vector<Size> Sizes() = 0;
    /// Copies a configuration's sizes into the detection sizes; one of another class is refused (see Expect).
    virtual void TakeSizes(const TStrikerShapeConfig* config) = 0;
    /// Places and scales the shown debug view.
    virtual void SizeDebugView(Engine::SceneObject& view) const = 0;
    /// The configuration as the shape's own class; anything else is refused.
    template <class Config>
    static const Config& Expect(const TStrikerShapeConfig* config)
    {
        const auto* own = dynamic_cast<const Config*>(config);
        if (!own)
            throw std::invalid_argument("invalid config type");
        return *own;
    }
    /// The size used for detection, or the editor's while none is set.
    static float Shown(float size, float editor);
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
