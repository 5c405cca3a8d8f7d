/*
 * Checks the views that follow things in the world, and the LabelSpreader that keeps labels apart
 * on the screen. The world tests change hit points, spawners or pickups and compare bars, timers
 * and labels after a stretch of frames. The LabelSpreader tests use it alone: what Place has
 * placed counts as taken for the next label, so the order of calls decides the outcome.
 */
#include "content/ui/UnitBars.h"
#include "economy/loot/LootDropper.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "foundation/ui/ScreenLabelBoard.h"
#include "ui/hud/overlays/WorldLootWindow.h"
#include "ui/hud/overlays/WorldUnitHealthBarWindow.h"
#include "ui/overlays/OverlayTest.h"

using namespace Vardello;
using namespace Vardello::Loot;
using testing::ElementsAre;

namespace {

class WorldViewTest : public Testing::OverlayTest {
protected:
    static UnitHealthBarView* BarOf(const Unit& unit)
    {
        return Service<WorldUnitHealthBarWindow>::Require().views.Find(unit);
    }
};

TEST_F(WorldViewTest, ABarDropsAtOnceAndItsTrailFollows)
{
    LaunchArena();
    const UnitHealthBarView& bar = *BarOf(Player());
    const auto trail = [&bar] { return bar.healthBackgroundFill->FillAmount(); };
    const double hpMax = Player().hpMax.Value();

    Player().SetHp(hpMax * 0.6);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(bar.healthFill->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(trail(), 1);
    // 0.45 s after the hit the trail is halfway from 1 to 0.6; the tolerance allows for frames
    // that do not fall on the exact time.
    RunFor(0.25f);
    EXPECT_NEAR(trail(), 0.8f, 0.04f);

    // A second hit finds the trail under way: no new wait, and a slower fall.
    Player().SetHp(hpMax * 0.2);
    // Halfway from 0.8 to 0.2 is 0.5, reached after 0.325 s without a pause first; by 0.725 s the
    // trail has arrived.
    RunFor(0.325f);
    EXPECT_NEAR(trail(), 0.5f, 0.05f);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(trail(), 0.2f);

    // With a heal under way the trail runs ahead to the total it leads to, 0.7, while health
    // stands at 0.3. Once the total is reset the trail falls back.
    Player().currentHealTotal = hpMax * 0.7;
    Player().SetHp(hpMax * 0.3);
    Step();
    EXPECT_TRUE(ui.IsVisible("HealthBar.Player/Heal"));
    EXPECT_FLOAT_EQ(trail(), 0.7f);
    Player().currentHealTotal.reset();
    RunFor(1);
    EXPECT_FALSE(ui.IsVisible("HealthBar.Player/Heal"));
    EXPECT_FLOAT_EQ(trail(), 0.3f);
}

TEST_F(WorldViewTest, AnEnemysBarShowsItsDefenceAndLootAndGoesWithIt)
{
    EnemyController& enemy = LaunchWithEnemy(R"("defense": {"hands": 0.3, "legs": 0.005, "jump": -0.2},)");
    const Vec2 point(OverlayCamera()->WorldToScreenPoint(enemy.healthBarPoint->Position()));
    EXPECT_LT(Distance(Vec2(BarOf(enemy)->Object().Position()), point), 0.5f);

    // Hands at 0.3 counts as strong and jump at -0.2 as weak, while legs at 0.005 is too slight to
    // show, which leaves two icons.
    const auto defences = ui.FindAll("HealthBar.Common/EnemyDefenseTechniqueView");
    ASSERT_EQ(defences.size(), 2u);
    EXPECT_EQ(defences[0]->Get<Image>().GetColor(), Content::DefenseColors()->Find("strong"));
    EXPECT_EQ(defences[1]->Get<Image>().GetColor(), Content::DefenseColors()->Find("weak"));
    EXPECT_EQ(defences[1]->FindChild("Icon")->Get<Image>().GetSprite(), Icons::Get("Jump"));

    // Drops the loot the enemy already carries, so only these three count. The gold of 5 and 7
    // joins into 12 at the place of the first, and only one of the two items shows a rarity.
    enemy.ClearPrerolledLoot();
    for (const LootPtr& loot : LootList{GoldLoot(5), std::make_shared<ShardsLoot>("COMBO_MASTER_2_2", 1), GoldLoot(7)})
        enemy.AddPrerolledLoot(loot);
    Step();
    EXPECT_THAT(Texts("EnemyLootPreviewItemView"), ElementsAre("12", "1"));
    EXPECT_EQ(ui.FindAll("LootPreview/Rarity").size(), 1u);

    enemy.SetUntargetable("test");
    Step();
    EXPECT_FALSE(ui.IsVisible("HealthBar.Common/Content"));
    // Changed while the bar is hidden, so the bar must be up to date when it comes back.
    enemy.SetHp(50);
    enemy.ClearUntargetable("test");
    Step();
    EXPECT_EQ(ui.TextOf("HealthBar.Common/Hp"), "50");

    enemy.TakeDamage(nullptr, nullptr, 1000);
    Step();
    EXPECT_FALSE(ui.IsVisible("HealthBar.Common/Content"));
    EXPECT_TRUE(RunUntil([&] { return !BarOf(enemy); }));
}

TEST_F(WorldViewTest, AClearedSpawnerCountsDownUntilItsEnemiesReturn)
{
    EnemyController& enemy = LaunchWithEnemy("", R"("clearCooldown": 4,)");
    EXPECT_FALSE(ui.IsVisible("WorldSpawnerView/Content"));
    enemy.TakeDamage(nullptr, nullptr, 1000);
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("WorldSpawnerView/Content"); }));

    RunFor(1.5f);
    // About 2.5 s of the 4 remain and are rounded up to 3s, while the fill grows with the time
    // gone by: 1.5 / 4 = 0.375.
    EXPECT_EQ(ui.TextOf("WorldSpawnerView/Timer"), "3s");
    EXPECT_NEAR(ui.Get("WorldSpawnerView/Fill").Get<Image>().FillAmount(), 1.5f / 4, 0.02f);
    RunFor(2.6f);
    EXPECT_FALSE(ui.IsVisible("WorldSpawnerView/Content"));
}

TEST_F(WorldViewTest, LootLabelsKeepApartAndGoWithTheirPickups)
{
    LaunchArena();
    Player().SetEnergy(1000);
    for (const double amount : {3, 4, 5})
        LootDropper::Drop(std::make_shared<EnergyLoot>(amount), {0, 0, 5});
    RunFor(2);
    const auto& window = Service<WorldLootWindow>::Require();
    EXPECT_EQ(window.CountByLootViewKey("energy"), 3);
    EXPECT_EQ(window.CountByLootViewKey("gems"), 0);
    EXPECT_THAT(Texts("WorldLootLabel"), ElementsAre("+3", "+4", "+5"));
    const auto labels = ui.FindAll("WorldLootLabel");
    // A rectangle overlaps itself, so a == b is the one case in which true is expected.
    for (SceneObject* a : labels)
        for (SceneObject* b : labels)
            EXPECT_EQ(a->Get<RectTransform>().ScreenRect().Overlaps(b->Get<RectTransform>().ScreenRect()), a == b);

    Player().SetEnergy(0);
    for (LootPickupGeneric* pickup : Scenes::FindAll<LootPickupGeneric>()) {
        if (pickup->IsActiveAndEnabled())
            Player().WarpTo(Flat(pickup->Object().Position()));
        RunFor(0.5f);
    }
    EXPECT_FALSE(ui.IsVisible("WorldLootLabel"));
    EXPECT_EQ(window.CountByLootViewKey("energy"), 0);
}

TEST(LabelSpreader, MovesALabelToTheNearestFreePlace)
{
    LabelSpreader spreader;
    const Vec2 half{50, 15};
    // The label is 100 by 30. At 30 up it would just touch the first, so 40 is taken; after 80
    // both ways, 110 to the side is nearer than 120 up. At equal distance, above wins over below.
    for (const Vec2& expected : {Vec2(0), Vec2(0, 40), Vec2(0, -40), Vec2(0, 80), Vec2(0, -80), Vec2(110, 0)})
        EXPECT_EQ(spreader.Place({}, half), expected);
    EXPECT_EQ(spreader.Place({}, Vec2(1000)), Vec2(0)) << "nothing near is free";
}

TEST(LabelSpreader, BringsALabelThatShowsInPartWhollyOnTheScreenAndLeavesOneThatShowsNot)
{
    LabelSpreader spreader;
    spreader.Clear(Rect{0, 0, 540, 960});
    const Vec2 half{50, 15};
    // The top edge at 955 + 15 = 970 is 10 over the bound of 960. The next label lands 40 below
    // that one, at 905.
    EXPECT_EQ(spreader.Place({270, 955}, half), Vec2(0, -10)) << "cut off at the top";
    EXPECT_EQ(spreader.Place({270, 955}, half), Vec2(0, -50)) << "and not pushed back off it by the first";
    // From -30 the right edge shows at 20, so the label moves to x = 50. At y = 1100 the lower
    // edge is 1085, wholly outside, and the label is left there.
    EXPECT_EQ(spreader.Place({-30, 500}, half), Vec2(80, 0));
    EXPECT_EQ(spreader.Place({270, 1100}, half), Vec2(0));
}

TEST(LabelSpreader, FindsTheNearestFreePlaceAslantWhereNoStraightWayIsFreeNearEnough)
{
    LabelSpreader spreader;
    // A row and a column of buttons that cross where the label would be.
    spreader.Claim({}, {700, 20});
    spreader.Claim({}, {60, 700});
    // Clearing the row takes 20 + 15 = 35, found at 40; clearing the column takes 60 + 50 = 110,
    // where the edges would touch, so 120. A straight way out would be over 700 long.
    EXPECT_EQ(spreader.Place({}, {50, 15}), Vec2(-120, -40));
}

TEST(LabelSpreader, GoesBeyondItsReachWithinTheBoundsRatherThanStayUnderWhatIsClaimed)
{
    // A wide bar by the header at the top of a tall screen, over which everything within reach is taken.
    LabelSpreader spreader;
    spreader.Clear(Rect{0, 0, 720, 2000});
    spreader.Claim({360, 1300}, {360, 700});
    // The claim reaches down to 600, so a label 35 high on each side of its centre must stand
    // below 565: 1900 - 1340 = 560.
    EXPECT_EQ(spreader.Place({360, 1900}, {165, 35}), Vec2(0, -1340));
    // Where the bounds hold no free place, it stays; or, if it would rather not show, it is not placed at all.
    spreader.Claim({360, 300}, {360, 300});
    EXPECT_EQ(spreader.TryPlace({360, 1900}, {165, 35}), std::nullopt);
    EXPECT_EQ(spreader.Place({360, 1900}, {165, 35}), Vec2(0));
}

TEST_F(WorldViewTest, EachFrameOpensOneBoardOnWhichTheLabelsTakeTheirTurnsInOrder)
{
    LaunchArena();
    std::vector<std::string> turns;
    const Vec2 half{50, 15};
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    // Subscribed before the others, the texts still come after the bars.
    OnScreenLabelTurn(LabelTurn::Texts).Subscribe(scope, [&](LabelSpreader& board) {
        turns.push_back(board.Place(middle, half) == Vec2(0) ? "text in place" : "text gave way");
    });
    OnScreenLabelTurn(LabelTurn::Bars).Subscribe(scope, [&](LabelSpreader& board) {
        turns.push_back(board.Place(middle, half) == Vec2(0) ? "bar in place" : "bar gave way");
    });
    OnScreenLabelBoardOpens().Subscribe(scope, [&](LabelSpreader&) { turns.push_back("fixed"); });
    // The second frame repeats the first, so claims do not carry over from one board to the next.
    Step(2);
    EXPECT_THAT(turns, ElementsAre("fixed", "bar in place", "text gave way", "fixed", "bar in place", "text gave way"));
}

} // namespace
