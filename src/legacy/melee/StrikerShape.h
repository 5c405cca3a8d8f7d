#pragma once

#include "engine/character/UniqueId.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
class Collider;
class SceneObject;
class Transform;
} // namespace Engine

namespace Melee {

/// One object that a striker touched.
struct StrikeOutput {
    Engine::Ref<Engine::SceneObject> Object;
    Engine::Vec3 Point{0};
    Engine::UniqueId StrikerOwnerId;
    std::string Limb;

    /// The empty record.
    static const StrikeOutput NONE;
    /// Two records of one object are equal, wherever they were found.
    bool operator==(const StrikeOutput& other) const { return Object.Get() == other.Object.Get(); }
};

/// Run-time sizes for the shape of the striker whose key is strikerKey.
class TStrikerShapeConfig {
public:
    /// A configuration is held through its base.
    virtual ~TStrikerShapeConfig() = default;
    /// The key of the striker that the configuration is for.
    std::string strikerKey;
};

/// A sphere's radius for one attack.
class SphereStrikerShapeConfig final : public TStrikerShapeConfig {
public:
    /// In metres.
    float radius = 0.5f;
};

/// One size of a shape as an attack uses it: the size wired on the shape, unless the attack's configuration gave its
/// own, which holds from Setup until the attack stops. A configured 0 leaves the wired size.
class AttackSize {
public:
    /// The size that detection uses over this wired one.
    float Over(float wired) const { return configured > 0 ? configured : wired; }
    /// The attack's own size, until Clear.
    void Configure(float size) { configured = size; }
    /// The attack stopped: the wired size again.
    void Clear() { configured = 0; }

private:
    float configured = 0;
};

/// What a striker asks of its shape.
class IStrikerShape {
public:
    /// A shape is held through this interface.
    virtual ~IStrikerShape() = default;

    /// Takes a run-time configuration; shapes that take none ignore it.
    virtual void Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker) = 0;
    /// The strike begins: the sweep starts from where the shape is now.
    virtual void Start(const Engine::Transform& section) = 0;
    virtual void Stop(const Engine::Transform& section) = 0;
    /// One step of the sweep: the objects touched from the previous pose to the present one, each once, in the order
    /// found.
    virtual std::vector<StrikeOutput> Collect(const Engine::Transform& section, Engine::LayerMask mask, int predictions,
                                              const Engine::UniqueId& strikerId, const std::string& limb) = 0;
    /// Draws the shape for this frame with the developer lines.
    virtual void DrawDebug(const Engine::Transform& section) const = 0;
};

/// The volume with which a striker finds what a blow touches. Between two queries it sweeps: it is tested at evenly
/// spaced poses from the previous pose to the present one, so that a fast blow misses nothing thinner than itself.
class TStrikerShape : public IStrikerShape {
public:
    /// Every overlap query of every shape writes here.
    static constexpr int HITS_SIZE = 25;
    /// Debug colours: at rest, at the present pose while collecting, and at the poses swept between two steps.
    static constexpr Engine::Color DEBUG_NORMAL{1, 1, 0, 0.1f};
    static constexpr Engine::Color DEBUG_COLLECTING{0, 1, 0, 0.5f};
    static constexpr Engine::Color DEBUG_PREDICTED{0, 0, 1, 0.2f};

    /// A shape is held through its base.
    ~TStrikerShape() override = default;

    /// In the section's space; Euler degrees for the rotation.
    virtual Engine::Vec3 Position() const = 0;
    virtual Engine::Vec3 Rotation() const { return Engine::Vec3(0); }

    /// Hides the debug view.
    virtual void OnCreate();
    void Start(const Engine::Transform& section) override;
    void Stop(const Engine::Transform& section) override;
    virtual void UpdateDebugView() {}
    void Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker) override;
    virtual void PrepareVisualize(float /*visualizeTime*/) {}
    /// Advances the telegraph; false once it is done or there is none.
    virtual bool TryProcessVisual() { return false; }
    virtual void StopVisualize() {}

    /// One step of the sweep, by the shape's poses and casts (see IStrikerShape).
    std::vector<StrikeOutput> Collect(const Engine::Transform& section, Engine::LayerMask mask, int predictions,
                                      const Engine::UniqueId& strikerId, const std::string& limb) final;
    /// While collecting: the poses swept by the latest step, then the present one; otherwise the rest pose.
    void DrawDebug(const Engine::Transform& section) const final;

    /// Whether the debug view shows while collecting, as the developer switch sets it.
    bool ShowDebugView = false;
    /// Shown while collecting when ShowDebugView is set.
    Engine::Ref<Engine::SceneObject> m_DebugView;

protected:
    /// The configuration as the shape's own class; anything else is refused with "invalid config type".
    template <class Config>
    static const Config& Expect(const TStrikerShapeConfig* config)
    {
        const auto* own = dynamic_cast<const Config*>(config);
        if (!own)
            throw std::invalid_argument("invalid config type");
        return *own;
    }
    /// The colliders at one pose, in the shared buffer; returns how many.
    virtual int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) = 0;
    /// The point reported for an object found at that pose.
    virtual Engine::Vec3 GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation) = 0;
    /// Draws the volume at one pose.
    virtual void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const = 0;

    struct Pose {
        Engine::Vec3 position{0};
        Engine::Quat rotation{1, 0, 0, 0};
    };

    static std::array<Engine::Collider*, HITS_SIZE>& HITS();
    /// Where the shape stands for a section transform.
    Pose PoseFor(const Engine::Transform& section) const;
    void SetPose(const Engine::Transform& section);
    /// The i-th of the poses between the previous and the present one, ends included.
    Pose SubStep(int i) const;
    /// Two poses so close that querying the second would only find the same again.
    static bool SamePose(const Pose& a, const Pose& b);

    Engine::Vec3 m_CurrentPosition{0};
    Engine::Quat m_CurrentRotation{1, 0, 0, 0};
    Engine::Vec3 m_PreviousPosition{0};
    Engine::Quat m_PreviousRotation{1, 0, 0, 0};
    int m_Predictions = 0;
    bool m_IsCollecting = false;
};

/// A ball that moves with its section; it reports its own centre as the point of every touch.
class StrikerSphere final : public TStrikerShape {
public:
    /// Where the sphere sits in its section.
    Engine::Vec3 Position() const override { return m_Position; }
    /// The attack is over: its configured radius gives way to the wired one.
    void Stop(const Engine::Transform& section) override;
    /// Takes a SphereStrikerShapeConfig's radius until the next stop.
    void Setup(const TStrikerShapeConfig* config, const Engine::Transform& striker) override;
    void UpdateDebugView() override;

    /// Its place in the section.
    Engine::Vec3 m_Position{0};
    /// The wired radius.
    float m_Radius = 0.5f;
    /// The radius that detection uses: the attack's configured one, else the wired one.
    float Radius() const { return attackRadius.Over(m_Radius); }

private:
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    Engine::Vec3 GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation) override;
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;

    AttackSize attackRadius;
};

/// A capsule along one local axis that moves with its section; it reports the point of its axis nearest each touch.
class StrikerCapsule final : public TStrikerShape {
public:
    /// The local axis that the capsule lies along.
    enum class Direction { X = 0, Y = 1, Z = 2 };

    /// Where the capsule sits in its section.
    Engine::Vec3 Position() const override { return m_Position; }

    /// Its place in the section, its length and radius, and its axis.
    Engine::Vec3 m_Position{0};
    float m_Height = 1;
    float m_Radius = 0.1f;
    Direction m_Direction = Direction::X;

private:
    int Cast(Engine::Vec3 position, Engine::Quat rotation, Engine::LayerMask mask) override;
    Engine::Vec3 GetPoint(const Engine::SceneObject& hit, Engine::Vec3 position, Engine::Quat rotation) override;
    void DrawDebugPose(Engine::Vec3 position, Engine::Quat rotation, Engine::Color color) const override;
    /// The centres of the two caps at a pose.
    std::pair<Engine::Vec3, Engine::Vec3> Ends(Engine::Vec3 position, Engine::Quat rotation) const;
};

} // namespace Melee
