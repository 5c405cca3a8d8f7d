/*
 * Checks that a sign bobs up to half a unit above its placed height, and that disabling it ends
 * the tween and puts it back.
 */
#include "engine/scene/SceneObject.h"
#include "legacy/units/signs/Bounce.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Content::Scripts::Signs::QuestSign;

using BounceTest = EngineTest;

TEST_F(BounceTest, ASignBobsAboveWhereItWasPlacedAndStartsThereAgainWhenReused)
{
    Engine::SceneObject& npc = Engine::SceneObject::Create("Npc");
    Engine::SceneObject& sign = npc.AddChild("Sign", {0, 2, 0});
    const QuestSign& bounce = sign.Add<QuestSign>();

    RunFor(0.5f);
    const float bobbing = sign.LocalPosition().y;
    EXPECT_GT(bobbing, 2.1f);
    EXPECT_LT(bobbing, 2.5f);
    RunFor(0.5f);
    EXPECT_NEAR(sign.LocalPosition().y, 2.5f, 0.02f);
    // Now 1.8 seconds in: the top came at about 1 second, and the sign is nearly down again.
    RunFor(0.8f);
    EXPECT_LT(sign.LocalPosition().y, 2.2f);

    // At 2.4 seconds the second bob is under way, so disabling has a running tween to stop.
    RunFor(0.6f);
    EXPECT_TRUE(bounce.BounceTween().IsActive());
    sign.SetActive(false);
    EXPECT_EQ(sign.LocalPosition().y, 2);
    EXPECT_FALSE(bounce.BounceTween().IsActive()) << "a disabled sign holds no bounce";
    sign.SetActive(true);
    RunFor(1);
    EXPECT_NEAR(sign.LocalPosition().y, 2.5f, 0.02f);
}

} // namespace
} // namespace Testing
