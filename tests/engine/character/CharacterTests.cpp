/*
 * Checks the parts of a character that other code relies on: ids that hash alike in every run, the
 * way from a body part to its owner, a clock that can ignore pauses, and the lookup of the player.
 * The fixture supplies a yard to stand on, and the clock test steps frames and compares readings
 * from before and after.
 */
#include "CharacterTestBase.h"

#include "engine/character/UniqueId.h"
#include "engine/scripting/Player.h"

using namespace Engine;

namespace {

using CharacterBasics = Testing::CharacterTest;

TEST_F(CharacterBasics, IdsHashTheSameInEveryRun)
{
    // FNV-1a's published values: the hash may be stored and compared across runs.
    EXPECT_EQ(StableHash(""), static_cast<std::int32_t>(0x811c9dc5u));
    // The hash is signed, so the cast keeps the bits and values from 0x80000000 up come out
    // negative.
    EXPECT_EQ(StableHash("a"), static_cast<std::int32_t>(0xe40c292cu));
    EXPECT_EQ(StableHash("foobar"), static_cast<std::int32_t>(0xbf9cf968u));

    const UniqueId striker("striker-id");
    EXPECT_EQ(striker.Key(), "striker-id");
    EXPECT_EQ(striker.Id(), StableHash("striker-id"));
    EXPECT_EQ(striker, UniqueId("striker-id"));
    EXPECT_NE(striker, UniqueId("striker-id2"));
    EXPECT_TRUE(striker.IsValid());
    EXPECT_FALSE(UniqueId().IsValid());
    // An empty id still has a hash that is not zero, so only IsValid tells it apart.
    EXPECT_EQ(UniqueId().Id(), StableHash(""));
}

TEST_F(CharacterBasics, AnObjectFindsTheCharacterThatOwnsIt)
{
    Character& fighter = MakeCharacter({0, 0, 0});
    // The edge is two levels below the character, so looking at the direct parent would not be
    // enough.
    SceneObject& edge = fighter.Object().FindChild("Hand")->AddChild("Edge");
    EXPECT_EQ(Character::Owning(edge), &fighter);
    EXPECT_EQ(Character::Owning(fighter.Object()), &fighter);
    EXPECT_EQ(Character::Owning(SceneObject::Create("Loose")), nullptr);
}

TEST_F(CharacterBasics, ItsClockFollowsItsTimeMode)
{
    Character& fighter = MakeCharacter({0, 0, 0});
    RunFor(1);
    Time::SetPaused(true);
    const float scaled = fighter.Time();
    const std::int64_t frame = fighter.Frame();
    Step(30);
    EXPECT_EQ(fighter.Time(), scaled);
    EXPECT_EQ(fighter.DeltaTime(), 0);
    EXPECT_EQ(fighter.Frame(), frame + 30);
    fighter.timeMode = Clock::Unscaled;
    // Both clocks ran alike until the pause, so they differ by its 30 frames, or 0.5 s.
    EXPECT_NEAR(fighter.Time(), scaled + 0.5f, 0.02f);
    EXPECT_GT(fighter.DeltaTime(), 0);
    Time::SetPaused(false);

    // Only an enabled player is the player.
    EXPECT_EQ(Character::Player(), nullptr);
    fighter.SetPlayer(true);
    EXPECT_EQ(Character::Player(), &fighter);
    EXPECT_EQ(Scripting::Player(), &fighter.Object()) << "scripts find the player through the characters";
    fighter.SetEnabled(false);
    EXPECT_EQ(Character::Player(), nullptr);
}

} // namespace
