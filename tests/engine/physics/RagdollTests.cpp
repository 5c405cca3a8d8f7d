/*
 * Topples a minimal character, a body with a head as its child, and checks where the head ends up,
 * how far the body slides and that it gets up again. Blows count only once the ragdoll is falling,
 * so the mode is set before them. One ragdoll passes through all the cases in turn, from Falling
 * through Standing to Off, so each case must leave the body in its first pose for the next.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/core/Time.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class RagdollTest : public Testing::EngineTest {
protected:
    RagdollTest()
    {
        character.SetPosition({2, 0, 3});
        body.SetLocalPosition({0, 0.1f, 0});
        ragdoll.model = &body;
    }

    // The order of these members matters, for each is made from one declared above it.
    SceneObject& character = SceneObject::Create("Character");
    SceneObject& body = character.AddChild("Body");
    SceneObject& head = body.AddChild("Head", {0, 1.7f, 0});
    Ragdoll& ragdoll = character.Add<Ragdoll>();
};

TEST_F(RagdollTest, AFallingBodyLiesDownAwayFromTheBlowsAndGetsUpAgain)
{
    const struct {
        const char* name;
        void (*hit)(Ragdoll&, const SceneObject& head);
        // Where the head must point from the body once it lies down; the slide is measured along
        // the same direction.
        Vec3 headsFor;
        float slidAtLeast;
    } cases[] = {
        {"nothing", [](Ragdoll&, const SceneObject&) {}, -Axis::Forward, 0},
        {"a blow on the head",
         [](Ragdoll& ragdoll, const SceneObject& head) {
             ragdoll.ApplyFallImpact({.impulse = {3, 0, 0}}, &head);
         },
         Axis::Right, 0.3f},
        {"a blow on every bone",
         [](Ragdoll& ragdoll, const SceneObject&) {
             ragdoll.ApplyImpactToAllBones({.impulse = {0, 0, 2}, .upward = 0.2f, .strength = 2});
         },
         Axis::Forward, 0.8f},
    };
    for (const auto& [name, hit, headsFor, slidAtLeast] : cases) {
        EXPECT_TRUE(ragdoll.IsInitialised());
        // A strong blow backwards, given too early. Were it kept, the cases that must fall to the
        // right or forward would end up elsewhere.
        ragdoll.ApplyFallImpact({.impulse = {0, 0, -50}});
        ragdoll.SetMode(RagdollMode::Falling);
        hit(ragdoll, head);
        RunFor(3);
        EXPECT_TRUE(ragdoll.IsResting()) << name;
        // Toppled runs from 0, upright, to 1, lying flat.
        EXPECT_NEAR(ragdoll.Toppled(), 1, 1e-4f) << name;
        EXPECT_LT(Distance(Normalized(head.Position() - body.Position()), headsFor), 0.05f)
            << name << ", blows before the fall count for nothing";
        const Vec3 slid = body.Position() - Vec3(2, 0.1f, 3);
        EXPECT_GE(glm::dot(slid, headsFor), slidAtLeast) << name;
        // The body stood at 0.1, and lying down raises it by the thickness.
        EXPECT_NEAR(body.Position().y, 0.1f + ragdoll.thickness, 0.01f) << name << " lies on the ground";

        ragdoll.SetMode(RagdollMode::Standing);
        RunFor(1);
        EXPECT_LT(Distance(head.Position() - body.Position(), {0, 1.7f, 0}), 1e-3f) << name << " stands up";
        ragdoll.SetMode(RagdollMode::Off);
        EXPECT_EQ(body.LocalPosition(), Vec3(0, 0.1f, 0)) << name;
        EXPECT_EQ(body.LocalRotation(), Quat()) << name;
    }
}

TEST_F(RagdollTest, AFallTurnsAndFollowsScaledTime)
{
    ragdoll.SetMode(RagdollMode::Falling);
    // A paused clock must hold the fall at its start, however long the engine runs.
    Time::SetPaused(true);
    RunFor(1);
    EXPECT_EQ(ragdoll.Toppled(), 0);
    Time::SetPaused(false);

    ragdoll.ApplyFallImpact({.impulse = {0, 0, 1}, .spin = 3});
    RunFor(0.3f);
    EXPECT_GT(ragdoll.Toppled(), 0.1f);
    EXPECT_LT(ragdoll.Toppled(), 0.9f) << "a fall takes a moment";
    RunFor(3);
    const Vec3 lying = Normalized(head.Position() - body.Position());
    EXPECT_LT(std::abs(lying.y), 0.01f);
    // The push alone would lay the head along Forward. A distance of 0.5 between unit vectors is a
    // turn of about 29 degrees, which must come from the spin.
    EXPECT_GT(Distance(lying, Axis::Forward), 0.5f) << "it turned as it fell";
}

} // namespace
