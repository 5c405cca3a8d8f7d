/*
 * Watches the banners that Notify puts in a queue and the window shows one at a time. A banner
 * already showing or waiting is not queued again, a short gap parts two banners, and Clear drops
 * the current one along with those waiting.
 */
#include "engine/platform/Screen.h"
#include "support/game/WorldTest.h"
#include "ui/screens/notifications/NotificationWindow.h"
#include "world/map/LocationZone.h"

namespace Vardello::UI::Notifications {
namespace {

class BannerTest : public Testing::WorldTest {
protected:
    static NotificationWindow& Banners() { return Service<NotificationWindow>::Require(); }
    bool IsShowing() const { return ui.IsVisible("Banners/Title"); }
};

TEST_F(BannerTest, BannersFollowEachOtherWithAGapAndNeverPileUp)
{
    LaunchArena();
    for (const char* title : {"first", "second", "first", "second"})
        Notify(title);
    RunFor(0.2f);
    EXPECT_EQ(ui.TextOf("Banners/Title"), "first");
    Notify("first");

    ASSERT_TRUE(RunUntil([] { return !Banners().IsAlreadyPending(NotificationData("first")); }));
    RunFor(0.25f);
    EXPECT_FALSE(IsShowing());
    RunFor(0.25f);
    EXPECT_EQ(ui.TextOf("Banners/Title"), "second");
    // The repeats were refused, so nothing follows the second banner.
    RunFor(2.6f);
    EXPECT_FALSE(IsShowing());
}

TEST_F(BannerTest, AClearedBannerDoesNotCutTheNextOneShort)
{
    LaunchArena();
    Notify("first");
    Notify("dropped");
    RunFor(1.8f);
    Banners().Clear();
    EXPECT_FALSE(IsShowing());

    Notify("next");
    // This is 3.3 s after the first was queued, past the end it would have had; its timer must not
    // close its successor.
    RunFor(1.5f);
    EXPECT_EQ(ui.TextOf("Banners/Title"), "next");
}

TEST_F(BannerTest, ALocationShowsTheDefensesThatMatter)
{
    // Only legs and jump appear, as 0.005 for hands is too slight. The gate at z = 6 belongs to
    // TEST_LOCATION, and moving onto it announces the place.
    Start(R"({
        "locationZones": [
            {"key": "TEST_LOCATION", "position": [0, 0, 0], "defense": {"hands": 0.005, "legs": -0.2, "jump": 0.4}},
            {"key": "HOME_LOCATION", "position": [0, 0, 0]}],
        "gates": [{"location": "TEST_LOCATION", "position": [0, 0, 6], "width": 4}]})");
    MovePlayer(0, 6);
    RunFor(0.4f);
    EXPECT_EQ(ui.TextOf("Banners/Title"), "Back Yard");
    EXPECT_EQ(ui.Get("Banners/DefenseContainer").Children().size(), 2);
    // A small notice at the left edge, off the fight around the player in the middle.
    for (const char* part : {"Banners/Plate", "Banners/Defenses"}) {
        const Rect shown = ui.Get(part).Get<RectTransform>().ScreenRect();
        EXPECT_LT(shown.Max().x, Screen::Size().x * 0.5f) << part;
        EXPECT_LT(shown.height, Screen::Size().y * 0.08f) << part;
    }

    Banners().Clear();
    Banners().EnqueueArrival(*Map::LocationZonesCache::Instance().Get("HOME_LOCATION"));
    RunFor(0.4f);
    EXPECT_TRUE(IsShowing());
    // A zone without defences shows its title alone.
    EXPECT_FALSE(ui.IsVisible("Banners/Defenses"));
}

} // namespace
} // namespace Vardello::UI::Notifications
