/*
 * Checks the shop from the daily gift to the packs, the tabs and the offers behind them. The tests
 * tap by name, and the fixture's helpers let 0.4 seconds pass after each tap so that scrolling and
 * popups can settle before the next step. The section in view is found by its position on the
 * screen, and a selected tab by comparing its sprite with that of a tab known to be selected.
 * Balances are read before a purchase, so that the checks measure the change.
 */
#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/input/Inputs.h"
#include "engine/platform/Screen.h"
#include "foundation/services/TimeService.h"
#include "support/game/GameTest.h"
#include "ui/screens/shop/ShopOffers.h"
#include "ui/screens/shop/ShopWindow.h"

namespace Vardello::UI::Shop {
namespace {

class ShopTest : public Testing::GameTest {
protected:
    ShopTest() { LaunchArena(); }

    static ShopWindow& Window() { return Service<ShopWindow>::Require(); }

    void Tap(std::string_view name)
    {
        ui.Tap(name);
        RunFor(0.4f);
    }

    void TapTab(int index)
    {
        ui.Tap(*ui.FindAll("ShopTab").at(index));
        RunFor(0.4f);
    }

    /// The key of the section that stands in the middle of the screen; empty when none does.
    std::string CentredSection() const
    {
        // Centres are compared within one unit, so a scroll that is still moving or rests between
        // two sections gives an empty key.
        const float middle = Window().Rt().WorldCenter().x;
        for (const auto* section : Window().Object().FindAllInChildren<ShopSectionView>())
            if (std::abs(section->Rt().WorldCenter().x - middle) < 1)
                return section->SectionKey();
        return {};
    }

    Sprite TabLook(int index) const { return ui.FindAll("ShopTab").at(index)->Get<Image>().GetSprite(); }
};

TEST_F(ShopTest, TheDailyGiftIsCollectedOnceADayAcrossRestarts)
{
    const double gold = Wallet().Get("GOLD");
    EXPECT_TRUE(ui.IsVisible("Menu/Shop/NotifyDot"));
    Tap("Menu/Shop");
    EXPECT_EQ(ui.TextOf("ShopWindow/Timer"), "<color=#BBAFD9>Restock in</color>\n07:59:59");
    Tap("Collect");
    Tap("Claim");
    EXPECT_EQ(Wallet().Get("GOLD"), gold + 10);
    EXPECT_EQ(ui.TextOf("Collect"), "23h 59m");
    // The cooldown must hold for a direct call too, not just for the button.
    EXPECT_FALSE(Window().TryCollectFree());

    Relaunch();
    EXPECT_FALSE(ui.IsVisible("Menu/Shop/NotifyDot"));
    Tap("Menu/Shop");
    // This is six minutes short of the day, so the gift must still be locked. An 8 hour countdown
    // that had kept running would have 0.1 hours left by now (23.9 is twice 8 plus 7.9), but it
    // must show more than 7.99.
    TimeService::SetHoursOffset(23.9f);
    Step();
    EXPECT_FALSE(ui.IsVisible("Collect/NotifyDot"));
    EXPECT_GT(Window().RefreshRemaining().TotalHours(), 7.99) << "the countdown starts again from now";
    TimeService::SetHoursOffset(24);
    Step();
    EXPECT_EQ(ui.TextOf("Collect"), "Collect");

    Tap("Collect");
    Window().ResetFreeCooldown();
    EXPECT_TRUE(Window().CanCollectFree());
}

TEST_F(ShopTest, PacksCostGemsAndPayWhatTheyShow)
{
    const double gold = Wallet().Get("GOLD");
    // Adding the difference sets the balance to exactly 49 whatever it was: from 20 it adds 29.
    Wallet().Add("GEMS", 49 - Wallet().Get("GEMS"));
    Tap("Menu/Shop");
    Tap("GoldPack/Buy");
    EXPECT_EQ(Wallet().Get("GEMS"), 49);
    EXPECT_TRUE(ui.Shows("Not enough gems")) << "a refused price says why";

    // That makes 100 gems, and the 0 checked below means that the two packs together cost exactly
    // this.
    Wallet().Add("GEMS", 51);
    const double goldShown = std::stod(ui.TextOf("GoldPack/Amount"));
    Tap("GoldPack/Buy");
    Tap("Claim");
    EXPECT_EQ(Wallet().Get("GOLD"), gold + goldShown);

    TapTab(1);
    const double handsShown = std::stod(ui.TextOf("StatPack/Amount"));
    Tap("StatPack/Buy");
    Tap("Claim");
    EXPECT_EQ(Player().stats.hands.Exp(), handsShown);
    EXPECT_EQ(Wallet().Get("GEMS"), 0);

    Tap("ShopWindow/Close");
    // Inactive objects are included, so a closed shop must hold no views at all, not even hidden
    // ones.
    EXPECT_THAT(Window().Object().FindAllInChildren<BaseView>(Inactive::Include), testing::IsEmpty());
}

TEST_F(ShopTest, TabsAndSwipesBothEndOnASection)
{
    Tap("Menu/Shop");
    EXPECT_EQ(CentredSection(), ShopSectionNames::CURRENCIES);
    const Sprite selected = TabLook(0);

    TapTab(2);
    EXPECT_EQ(CentredSection(), ShopSectionNames::STATS_HP);
    // The swipes build on each other: the first, from the last section, must spring back to it,
    // and the second then goes back one section.
    for (const auto& [swipe, section, tab] :
         {std::tuple{-500.f, ShopSectionNames::STATS_HP, 2}, {520.f, ShopSectionNames::STATS, 1}}) {
        ui.Drag("Sections", {swipe, 0});
        RunFor(0.5f);
        EXPECT_EQ(CentredSection(), section);
        EXPECT_TRUE(TabLook(tab) == selected && TabLook(0) != selected);
    }

    // A reopened shop starts at the first section, not where it was left.
    Tap("ShopWindow/Close");
    Tap("Menu/Shop");
    EXPECT_EQ(CentredSection(), ShopSectionNames::CURRENCIES);
}

TEST_F(ShopTest, AWheelNotchTurnsOneSectionWhichStaysCentredThroughAResize)
{
    Tap("Menu/Shop");
    // The wheel event is placed mid-screen so that it falls on the sections.
    Inputs::Push(WheelEvent{.position = Vec2(Screen::Size()) / 2.f, .delta = {0, -1}});
    RunFor(0.5f);
    EXPECT_EQ(CentredSection(), ShopSectionNames::STATS);

    // A new screen size moves the sections, so the scroll position has to be worked out again to
    // keep the same one centred.
    Screen::SetSize({768, 1024});
    RunFor(0.1f);
    EXPECT_EQ(CentredSection(), ShopSectionNames::STATS);
}

TEST_F(ShopTest, ATabWithoutATemplateIsSelectedButLeadsNowhere)
{
    // The template is removed before the shop opens. The missing one must be logged with its
    // section's key, and the tab must still react to a tap while the view stays on the first
    // section.
    Window().shelf->tabs[1].defaultItemPrefab = {};
    Tap("Menu/Shop");
    EXPECT_TRUE(WasLogged(ShopSectionNames::STATS));
    const Sprite selected = TabLook(0);
    TapTab(1);
    EXPECT_TRUE(TabLook(1) == selected);
    EXPECT_EQ(CentredSection(), ShopSectionNames::CURRENCIES);
}

TEST_F(ShopTest, OffersGrowWithThePlayer)
{
    using namespace ShopOffers;
    EXPECT_EQ(BuildItemsForSection(ShopSectionNames::STATS)->size(), 3u);
    EXPECT_THAT(BuildPostRewardedStatItems("Legs"), testing::IsEmpty());
    EXPECT_EQ(BuildPostRewardedStatItems("HP").size(), 3u);
    // An unknown section gives no list at all, which differs from an empty one, so a result may
    // only be dereferenced for a known key.
    EXPECT_FALSE(BuildItemsForSection("SHOP_SECTION_HATS"));

    const double goldRate = SampleRatePerMin("GOLD");
    Player().combos.Get("COMBO_STREET_ULTRA_2")->HardUnlock();
    Player().stats.legs.AddExp(500);
    EXPECT_GT(SampleRatePerMin("GOLD"), goldRate);
    EXPECT_EQ(BuildPostRewardedStatItems("Legs").size(), 3u);
    // The same section offered 3 packs before the unlock and the training above.
    const ShopItems packs = *BuildItemsForSection(ShopSectionNames::STATS);
    EXPECT_EQ(packs.size(), 12u);
    for (const auto& pack : packs)
        EXPECT_GT(static_cast<StatShopItemDef&>(*pack).resolvedAmount, 0) << pack->id;

    // The number follows the zone's name, but "test_zone_01" must give 0, not 1.
    for (const auto& [zone, number] : {std::pair{"zone1", 1}, {"zone4", 4}, {"test_zone_01", 0}}) {
        Player().currentMapZone->SetValue(zone);
        EXPECT_EQ(GetPlayerLocationNumber(), number);
    }
}

TEST_F(ShopTest, AStatPackTakesNoGemsWhenItIsFreeEmptyOrOfNoStat)
{
    Wallet().Add("GEMS", 100);
    const double gems = Wallet().Get("GEMS");
    Tap("Menu/Shop");
    TapTab(1);
    // Binds a hand-made pack to a view already on screen and buys it, so the shop must be open at
    // the stats tab.
    const auto buy = [&](const char* statKey, bool isFree, double rate) {
        const std::shared_ptr<ShopItemDef> pack =
            std::make_shared<StatShopItemDef>("pack", "HP", statKey, 50, 50, 0, isFree, rate);
        ui.Get("StatPack").Get<ShopStatItemView>().Bind(pack);
        Tap("StatPack/Buy");
    };

    // A rate of 0 leaves nothing to pay out, so the amount shows a dash and the tap must cost
    // nothing.
    buy("Hands", false, 0);
    EXPECT_EQ(ui.TextOf("StatPack/Amount"), "—");
    // Stat keys are case-sensitive: "hands" is refused and logged, where "Hands" is known.
    buy("hands", false, 1);
    EXPECT_TRUE(WasLogged("Unknown StatKey 'hands'"));
    buy("Legs", true, 1);
    Tap("Claim");
    EXPECT_EQ(ui.TextOf("StatPack/Buy"), "FREE");
    EXPECT_EQ(Player().stats.legs.Exp(), 2);
    EXPECT_EQ(Wallet().Get("GEMS"), gems);
}

} // namespace
} // namespace Vardello::UI::Shop
