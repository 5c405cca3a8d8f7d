/*
 * Plays the launched arena through simulated presses on the stick and buttons, and checks how the
 * player moves and fights. The constructor launches the arena, so each test starts from a fresh
 * one.
 */
#include "combat/units/PlayerController.h"
#include "engine/input/Inputs.h"
#include "foundation/services/SaveConverter.h"
#include "support/game/GameTest.h"

namespace {

using namespace Vardello;

class Touching : public Testing::GameTest {
protected:
    Touching() { LaunchArena(); }

    static PlayerController& Player() { return Service<PlayerController>::Require(); }

    /// Metres a second.
    float Speed()
    {
        // Averages over a quarter of a second along a straight line: 1 m covered gives 4.
        const Vec3 from = Player().Position();
        RunFor(0.25f);
        return Distance(from, Player().Position()) / 0.25f;
    }
};

TEST_F(Touching, TheStickIsAnalogueBesideAHeldButton)
{
    ui.Press("Potion/Button", 1);
    const Vec2 thumb = ui.Press("Stick");
    ui.MoveTo(thumb + Vec2(200, 0));
    const float fullSpeed = Speed();
    EXPECT_NEAR(fullSpeed, Player().MoveSpeed(), 0.1f);
    ui.Release();

    // A pull of 25 instead of 200 must give a part of the full speed, neither standstill nor full.
    ui.MoveTo(ui.Press("Stick") + Vec2(0, 25));
    EXPECT_THAT(Speed() / fullSpeed, ::testing::AllOf(::testing::Gt(0.1f), ::testing::Lt(0.7f)));
}

TEST_F(Touching, LosingFocusSavesAndLetsGoOfTheStickAndTheAttackButton)
{
    ui.MoveTo(ui.Press("Stick") + Vec2(200, 0));
    RunFor(0.5f);
    ui.Press("Slot0/Button", 1);
    ASSERT_TRUE(RunUntil([] { return Player().IsPlayingCombo(); }));

    runtime->SetFocused(false);
    // Read before focus returns, so the save must come from losing it.
    EXPECT_LT(Distance(Vector3Converter::Read(*ReadSave().Find("player.position")), Player().Position()), 0.2f);
    runtime->SetFocused(true);

    ASSERT_TRUE(RunUntil([] { return !Player().IsPlayingCombo(); }));
    // Waits two seconds for a combo that must not start.
    EXPECT_FALSE(RunUntil([] { return Player().IsPlayingCombo(); }, 2));
    EXPECT_EQ(Speed(), 0);
    ui.MoveTo(ui.Press("Stick") + Vec2(200, 0));
    EXPECT_GT(Speed(), 1);
}

} // namespace
