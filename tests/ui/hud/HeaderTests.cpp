/*
 * Checks that the header's energy, currency and stat views keep up with the player, through
 * hiding, reopening and gains held back for later. Values are changed on the player and read back
 * as the header's text.
 */
#include "HudTest.h"
#include "foundation/ui/SimWindowsController.h"
#include "ui/hud/header/HeaderMainStatView.h"
#include "ui/hud/header/HeaderWindow.h"

namespace Vardello::UI {
namespace {

using HeaderTest = HudTest;

TEST_F(HeaderTest, CountersFollowThePlayerAlsoThroughBeingHidden)
{
    LaunchArena();
    Player().SetEnergy(12.9f);
    Player().wallet->Add("GOLD", 40);
    Player().wallet->Add("GEMS", 7);
    Step();
    // The text drops the fraction of 12.9, while the bar keeps it.
    EXPECT_EQ(ui.TextOf("HeaderEnergyView/Amount"), "12/100");
    EXPECT_NEAR(ui.Get("HeaderEnergyView/Fill").Get<Image>().FillAmount(), 0.129f, 1e-4f);
    EXPECT_EQ(ui.TextOf("HeaderCurrencyView/Amount"), "40");

    auto& windows = Service<SimWindowsController>::Require();
    windows.HideAll();
    // Gold gained while the windows are hidden must be there as soon as they return, and the next
    // coin must still be noticed.
    Player().wallet->Add("GOLD", 60);
    windows.ShowAll();
    EXPECT_EQ(ui.TextOf("HeaderCurrencyView/Amount"), "100");
    Player().wallet->Add("GOLD", 1);
    EXPECT_EQ(ui.TextOf("HeaderCurrencyView/Amount"), "101");
}

TEST_F(HeaderTest, AStatHoldsBackADeferredGainAndThenCountsUp)
{
    LaunchArena();
    auto& header = Service<Header::HeaderWindow>::Require();
    header.hideMainStats = false;
    // The window is closed and opened again so that the changed flag takes effect.
    header.Close(true);
    header.Open();
    Player().stats.legs.SetExp(10);
    auto& legs = ui.Get("HeaderMainStatView").Get<Header::HeaderMainStatView>();
    EXPECT_EQ(header.holder->Object().Children().size(), 8u);

    legs.BeginDeferredGain();
    // The player already has 500, yet the view stays at 10 until the gain is committed.
    Player().stats.legs.AddExp(490);
    EXPECT_EQ(legs.valueText->GetText(), "10");
    legs.CommitDeferredGain();
    // Three frames in, the number is strictly on its way from 10 to 500; after 0.4 seconds it has
    // arrived and the view is back at its normal size.
    Step(3);
    EXPECT_NE(legs.valueText->GetText(), "10");
    EXPECT_NE(legs.valueText->GetText(), "500");
    RunFor(0.4f);
    EXPECT_EQ(legs.valueText->GetText(), "500");
    EXPECT_EQ(legs.Object().LocalScale(), Vec3(1));
}

} // namespace
} // namespace Vardello::UI
