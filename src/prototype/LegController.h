#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Prototype {

/// Gives a greybox body elastic legs: each a stretchable segment from a hip to a foot on a flat ground. A foot stays
/// planted until it lags too far behind where it should stand, then steps there along an arc; the body may lean
/// towards the centre of its feet.
class LegController final : public Component {
public:
    struct ElasticLeg {
        /// The drawn primitive, 2 units long along its local y axis at scale 1.
        Ref<SceneObject> segment;
        /// The hip; without one, anchorLocalOffset in the controller's space.
        Ref<SceneObject> anchor;
        Vec3 anchorLocalOffset{0};
        /// Along the controller's right.
        float lateralOffset = 0.3f;
        /// Added to stepAhead for this leg.
        float forwardOffset = 0;
        float minLength = 0.2f;
        float maxLength = 1.8f;
        Vec3 foot{0};
        Vec3 moveStartFoot{0};
        Vec3 moveTargetFoot{0};
        bool moving = false;
        float moveStartTime = 0;
        /// The segment's own thickness, captured at creation.
        float baseScaleX = 0;
        float baseScaleZ = 0;
    };

    /// Empty entries are skipped everywhere.
    std::vector<std::optional<ElasticLeg>> legs;
    float legSpeed = 2;
    float stepThreshold = 0.5f;
    float stepAhead = 0.7f;
    /// Kept for old data; nothing reads it.
    float stepHeight = 0.15f;
    float stepMinHeight = 0.05f;
    float stepMaxHeight = 0.25f;
    float stepMaxHeightDistance = 0.9f;
    float groundY = 0;
    int maxMovingLegs = 1;
    /// Smoothing rate of the segments, per second.
    float blend = 16;
    float minFootSpacing = 0.25f;
    float speedForFullStep = 6;
    Ref<SceneObject> bodyCylinder;
    bool applyBodyTilt = true;
    float tiltMaxAngle = 10;
    float tiltScale = 0.8f;
    float tiltSmooth = 10;
    bool slidePlantedFeetWithBody = false;
    float plantedFootSlideFactor = 0.1f;

    /// The body's velocity on the ground.
    void SetMoveVelocity(Vec3 velocity);
    Vec3 GetAnchorWorld(const ElasticLeg& leg) const;
    /// Where the leg's foot should stand now.
    Vec3 ComputeDesiredFoot(const ElasticLeg& leg) const;
    /// Centres, turns and stretches the leg's segment between the points, smoothly.
    void UpdateSegment(ElasticLeg& leg, Vec3 a, Vec3 b);
    /// Leans the body towards the centre of the feet.
    void UpdateBodyTilt();

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Starts a step for the planted leg that lags most, past the threshold.
    void StartFarthestStep();
    void MoveFoot(ElasticLeg& leg);

    Vec3 desiredVelocity{0};
};

} // namespace Vardello::Prototype
