/*
 * Checks that the settings window edits values that survive a restart, and that the rating prompt
 * comes, goes and leads to the store at the right times. The fixture launches the arena with two
 * addresses configured and records the addresses that the game opens in a list that the tests
 * compare. The prompt is reached through a boss kill followed by a minute of real time, which the
 * helpers pass while the game is paused.
 */
#include "combat/feedback/HapticService.h"
#include "combat/units/CombatListeners.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Icons.h"
#include "foundation/services/TimeService.h"
#include "support/game/AnalyticsLog.h"
#include "support/game/GameTest.h"
#include "ui/screens/settings/RateUsWindow.h"
#include "ui/screens/settings/SettingsViews.h"
#include "world/sound/SoundManager.h"

namespace Vardello::UI {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SettingsTest : public Testing::GameTest {
protected:
    SettingsTest()
    {
        // No address is set for the terms, and the test of the rows relies on that.
        options.settings.Set("privacyUrl", "https://example.com/privacy");
        options.settings.Set("storeUrl", "https://example.com/store");
        LaunchArena();
        Platform::OnUrlOpened().Subscribe(scope, [this](std::string_view url) { opened.emplace_back(url); });
    }

    static bool IsPromptOpen() { return Service<RateUs::RateUsWindow>::Require().IsOpen(); }
    static void KillBoss() { Service<IBossKillListener>::Require().NotifyBossKilled(); }

    /// Lets real time pass in long frames, with the game paused.
    void Wait(int seconds)
    {
        TimeService::PauseGame();
        for (int i = 0; i < seconds; ++i)
            runtime->Step(1);
        TimeService::ResumeGame();
    }

    // Brings up the prompt and taps a star. Stars count from 1 while the list counts from 0, so 4
    // taps index 3. It needs a prompt that has not been answered yet, or there is no star to tap.
    void Rate(int stars)
    {
        KillBoss();
        Wait(61);
        ui.Tap(*ui.FindAll("Star").at(stars - 1));
    }

    std::vector<std::string> opened;
};

TEST_F(SettingsTest, RowsEditTheSavedSettings)
{
    ui.Tap("Settings");
    EXPECT_EQ(ui.TextOf("Language/Value"), "English");
    EXPECT_FALSE(ui.Get("Language/Next").Get<Button>().IsInteractable());
    // A tap lands in the middle of the slider, hence the volume of 0.5 after the restart. The drag
    // of 400 to the left takes the music down to 0.
    ui.Tap("Sound/Slider");
    ui.Drag("Music/Slider", {-400, 0});
    ui.Tap("Switch");
    ui.Tap("Privacy/Open");
    RunFor(0.3f);
    EXPECT_TRUE(ui.Shows("Opening https://example.com/privacy")) << "the page opens outside the game";
    ui.Tap("Terms/Open");
    EXPECT_THAT(opened, ElementsAre("https://example.com/privacy")) << "an empty address opens nothing";
    EXPECT_TRUE(RunUntil([this] { return ui.Shows("Terms of Use is not available in this build"); }, 5));
    EXPECT_TRUE(ui.Get("Music/Icon").Get<Image>().GetSprite() == Icons::Get("icon_music_off"));

    // Reopening must not add a second pair of volume rows.
    ui.Tap("SettingsWindow/Close");
    ui.Tap("Settings");
    EXPECT_EQ(ui.FindAll("VolumeRow").size(), 2u);

    Relaunch();
    ui.Tap("Settings");
    EXPECT_NEAR(Service<Sound::SoundManager>::Require().SfxVolume(), 0.5f, 0.01f);
    EXPECT_EQ(ui.Get("Music/Slider").Get<Slider>().Value(), 0);
    EXPECT_EQ(ui.Get("Switch").Get<Slider>().Value(), 0);
    ui.Tap("Switch");
    EXPECT_TRUE(Service<Systems::HapticService>::Require().HapticsEnabled());
}

TEST_F(SettingsTest, ThePromptComesAMinuteAfterTheLatestBossUntilItIsAnswered)
{
    KillBoss();
    Wait(30);
    // The second kill restarts the minute: 59 seconds later the first is 89 seconds old and still
    // nothing shows. Two more seconds make 61.
    KillBoss();
    Wait(59);
    EXPECT_FALSE(IsPromptOpen());
    Wait(2);
    ASSERT_TRUE(IsPromptOpen());

    // A kill while the prompt is open must not bring another one after it closes.
    KillBoss();
    ui.Tap("RateUsWindow/Close");
    Wait(61);
    EXPECT_FALSE(IsPromptOpen());

    // Closing without a star was no answer, so a new kill prompts again here. After the rating,
    // not even a restart and another kill do.
    Rate(5);
    Relaunch();
    KillBoss();
    Wait(61);
    EXPECT_FALSE(IsPromptOpen());
}

TEST_F(SettingsTest, FourStarsLeadToTheStore)
{
    Rate(4);
    // The store opens with a delay, between 0.6 and 1 second after the tap.
    RunFor(0.6f);
    EXPECT_THAT(opened, testing::IsEmpty());
    RunFor(0.4f);
    EXPECT_THAT(opened, ElementsAre("https://example.com/store"));
    EXPECT_FALSE(IsPromptOpen());
}

TEST_F(SettingsTest, ThreeStarsAreThankedForAndCannotBeChanged)
{
    const Testing::AnalyticsLog analytics;
    Rate(3);
    // Index 4 is the fifth star. The log must still hold a single rating event, with the 3 chosen
    // first.
    ui.Tap(*ui.FindAll("Star").at(4));
    RunFor(1);
    EXPECT_TRUE(ui.IsVisible("Thanks"));
    EXPECT_THAT(opened, testing::IsEmpty());
    EXPECT_THAT(analytics.events, testing::Contains(StartsWith("rate_us")).Times(1));
    EXPECT_THAT(analytics.events, testing::Contains(StartsWith(R"(rate_us{"rating":3)")));
}

TEST_F(SettingsTest, ClosingThePromptAfterAChoiceCallsOffTheStore)
{
    Rate(5);
    ui.Tap("RateUsWindow/Close");
    // This outlasts the second within which the store opens when the prompt is left alone.
    RunFor(1.5f);
    EXPECT_THAT(opened, testing::IsEmpty());
}

} // namespace
} // namespace Vardello::UI
