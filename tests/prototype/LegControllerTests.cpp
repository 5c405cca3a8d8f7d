/*
 * Tests a walking body whose feet stay planted until the controller moves them, with a stretchy
 * segment drawn between each hip and foot. Some tests call single calculations directly, such as
 * the desired foot position; others place the body or the feet and let frames run, so that
 * stepping, stretching and leaning work together. Expected values follow from the small layout
 * that the fixture sets up.
 */
#include "prototype/LegController.h"
#include "support/EngineTest.h"

namespace Vardello::Prototype {
namespace {

using Leg = LegController::ElasticLeg;

/// A body at the origin with two hips 0.5 apart at height 1, each with a segment.
class LegControllerTest : public Testing::EngineTest {
protected:
    LegControllerTest()
    {
        for (const float side : {-1.f, 1.f}) {
            SceneObject& segment = SceneObject::Create("Segment");
            segment.SetLocalScale({0.2f, 1, 0.3f});
            legs.legs.push_back(
                Leg{.segment = segment, .anchorLocalOffset = {0.25f * side, 1, 0}, .lateralOffset = 0.1f * side});
        }
        // The body is activated only now, so that the controller starts with both legs in its list
        // and can take their first foot positions and segment scales from them.
        body.SetActive(true);
    }

    Leg& LegAt(std::size_t i) { return *legs.legs.at(i); }

    SceneObject& body = SceneObject::CreateInactive("Body");
    LegController& legs = body.Add<LegController>();
};

TEST_F(LegControllerTest, FeetStartUnderTheirHipsAndStandSpacedApart)
{
    EXPECT_EQ(LegAt(0).foot, Vec3(-0.25f, 0, 0));
    EXPECT_FLOAT_EQ(LegAt(1).baseScaleZ, 0.3f);
    const Vec3 still = legs.ComputeDesiredFoot(LegAt(0));
    // Hip and lateral offset add up: -0.25 - 0.1 = -0.35.
    EXPECT_NEAR(still.x, -0.35f, 1e-5) << "a negative lateral offset is to the left";

    // The upward part of the velocity must not matter; only the 6 along z leads the foot forward.
    legs.SetMoveVelocity({0, 5, 6});
    const Vec3 running = legs.ComputeDesiredFoot(LegAt(1));
    EXPECT_NEAR(running.z, 0.7f, 1e-5) << "the full step ahead at full speed";
    EXPECT_EQ(running.y, 0);

    // A desired foot too near another foot is pushed straight away from it.
    legs.SetMoveVelocity({});
    // This puts the other foot 0.05 from the desired spot at -0.35, inside the spacing of 0.25, so
    // the result is pushed out to that distance.
    LegAt(1).foot = {-0.3f, 0, 0};
    LegAt(1).lateralOffset = 0;
    const Vec3 pushed = legs.ComputeDesiredFoot(LegAt(0));
    EXPECT_NEAR(Distance(pushed, LegAt(1).foot), 0.25f, 1e-5);
    LegAt(1).foot = still;
    EXPECT_NEAR(legs.ComputeDesiredFoot(LegAt(0)).x, still.x + 0.25f, 1e-5) << "exactly on a foot: along the right";
}

TEST_F(LegControllerTest, OneFootStepsAtATimeAlongAnArc)
{
    legs.legs.at(1)->lateralOffset = 0.1f;
    body.SetPosition({0, 0, 0.6f});
    Step();
    ASSERT_TRUE(LegAt(0).moving) << "the first of two equal laggards";
    EXPECT_FALSE(LegAt(1).moving);
    // The foot has to cover 0.6 forward and 0.1 sideways, and the root of 0.37 is 0.6083.
    EXPECT_NEAR(Length(Flat(LegAt(0).moveTargetFoot - LegAt(0).moveStartFoot)), 0.6083f, 0.001f);

    // A step of length L lasts L / 2 s and peaks halfway at 0.05 + 0.2 * L / 0.9.
    const float length = Distance(LegAt(0).moveStartFoot, LegAt(0).moveTargetFoot);
    float highest = 0;
    int frames = 0;
    // The frame limit ends the loop if the foot never lands. A step of 0.6083 should take about
    // 0.304 seconds, some 18 frames, and peak near 0.185.
    while (LegAt(0).moving && frames < 100) {
        highest = std::max(highest, LegAt(0).foot.y);
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.f, length / 2, 2 / 60.f);
    EXPECT_NEAR(highest, 0.05f + 0.2f * length / 0.9f, 0.005f);
    EXPECT_EQ(LegAt(0).foot.y, 0);
    Step();
    EXPECT_TRUE(LegAt(1).moving) << "the second waited";
}

TEST_F(LegControllerTest, ASegmentConvergesBetweenHipAndFoot)
{
    Leg& leg = LegAt(0);
    leg.foot = {-0.25f, 0, 0};
    RunFor(1);
    const float restLength = std::clamp(1.f, leg.minLength, leg.maxLength);
    // The segment's scale is half its length, so a length of 1 gives 0.5.
    EXPECT_NEAR(leg.segment->LocalScale().y, restLength * 0.5f, 1e-3);
    EXPECT_NEAR(leg.segment->LocalScale().x, 0.2f, 1e-4) << "the thickness stays";
    EXPECT_NEAR(leg.segment->Position().y, 0.5f, 1e-3);

    // The copy has its own leg state but still refers to the same segment object.
    Leg stretched = leg;
    legs.UpdateSegment(stretched, {0, 3, 0}, {0, 0, 0});
    // The segment approaches its target a little with each call, so many calls are needed before
    // it settles.
    for (int i = 0; i < 200; ++i)
        legs.UpdateSegment(stretched, {0, 3, 0}, {0, 0, 0});
    EXPECT_NEAR(stretched.segment->LocalScale().y, 0.9f, 1e-3) << "clamped to 1.8";
    // The length is clamped, but the centre stays midway between hip and foot.
    EXPECT_NEAR(stretched.segment->Position().y, 1.5f, 1e-3);
    EXPECT_NEAR(std::abs((stretched.segment->Rotation() * Axis::Up).y), 1, 1e-4);
}

TEST_F(LegControllerTest, TheBodyLeansTowardsItsFeet)
{
    SceneObject& torso = body.AddChild("Torso");
    legs.bodyCylinder = torso;
    struct Case {
        float offset, degrees;
    };
    for (const Case c : {Case{0, 0}, Case{0.4f, 5}, Case{1.2f, 10}}) {
        // With no leg allowed to move, the feet stay where they are put; otherwise they would step
        // back under the body while it leans.
        legs.maxMovingLegs = 0;
        for (std::size_t i = 0; i < 2; ++i)
            LegAt(i).foot = {LegAt(i).foot.x, 0, c.offset};
        RunFor(2);
        const Vec3 up = torso.Rotation() * Axis::Up;
        EXPECT_NEAR(std::acos(std::clamp(up.y, -1.f, 1.f)) * RadToDeg, c.degrees, 0.05f) << c.offset;
        if (c.offset > 0) {
            EXPECT_GT(up.z, 0) << "towards the feet";
        }
    }
}

} // namespace
} // namespace Vardello::Prototype
