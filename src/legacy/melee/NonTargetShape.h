#pragma once

#include "engine/render/GroundTelegraph.h"
#include "legacy/melee/StrikerShape.h"

#include <vector>

namespace Melee {

/// A shape that detects around a point fixed when the attack is released rather than around the moving limb, and
/// may paint a telegraph on the ground that fills while the attack charges. Each of its sizes is wired on the shape;
/// an attack's configuration may give its own, which holds until that attack stops (see AttackSize).
class TNonTargetShape : public TStrikerShape {
public:
    /// Where the shape sits in its section.
    Engine::Vec3 Position() const override { return m_Position; }
    /// Hides the telegraph.
    void OnCreate() override;
    /// The attack is over: every configured size gives way to the wired one.
    void Stop(const Engine::Transform& section) final;
    /// Takes the sizes of a configuration of the shape's own class and fixes the point where the striker stands.
    void Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker) final;
    /// Shows the debug view, when there is one and it is wanted, at the detection sizes.
    void UpdateDebugView() final;
    void PrepareVisualize(float visualizeTime) override;
    bool TryProcessVisual() override;
    void StopVisualize() override;

    /// Its place in the section.
    Engine::Vec3 m_Position{0};
    /// Where it detects, fixed by the latest configuration.
    Engine::Vec3 detectTargetsPosition{0};

protected:
    /// The attack's own sizes of the shape, which a stop clears.
    virtual std::vector<AttackSize*> AttackSizes() = 0;
    /// Gives the attack the configuration's sizes; one of another class is refused (see Expect).
    virtual void TakeSizes(const TStrikerShapeConfig* config) = 0;
    /// Places and scales the shown debug view.
    virtual void SizeDebugView(Engine::SceneObject& view) const = 0;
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
