/*
 * Checks the views that put stats, combo modifiers, live player figures and tiers into text and
 * sprites. Some tests open a window or bind a view from its template; others switch on an inactive
 * canvas of the workshop scene and read it. Each then changes the source value and reads the view
 * again.
 */
#include "combat/combos/ComboExecutor.h"
#include "combat/units/PlayerController.h"
#include "content/ui/StatLayouts.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "support/game/GameTest.h"
#include "ui/hud/stats/StatViews.h"
#include "ui/hud/stats/StatsInfoWindow.h"
#include "ui/hud/stats/TierView.h"

namespace Vardello::UI::Stats {
namespace {

class StatViewTest : public Testing::GameTest {
protected:
    // The exhibits are canvases that may be inactive in the scene, so the search includes those
    // and the match is switched on. An unknown name throws.
    static SceneObject& ShowExhibit(std::string_view name)
    {
        for (Canvas* canvas : Scenes::FindAll<Canvas>(Inactive::Include))
            if (canvas->Object().Name() == name) {
                canvas->Object().SetActive(true);
                return canvas->Object();
            }
        throw std::out_of_range(std::string(name));
    }
};

TEST_F(StatViewTest, TheListShowsEveryMainStatAndFollowsThem)
{
    Launch("workshop");
    Service<StatsInfoWindow>::Require().Open();
    Step();
    EXPECT_EQ(ui.FindAll("StatsInfoItemView").size(), 8u);
    EXPECT_EQ(ui.TextOf("StatsInfoItemView/Name"), "Hands");
    // Hands is the first item, as checked above, so the same path reads its value. No frame is run
    // in between: the text must follow the change itself.
    Player().stats.hands.AddExp(1500);
    EXPECT_EQ(ui.TextOf("StatsInfoItemView/Value"), "1.5K");
}

TEST_F(StatViewTest, AComboStatIsWordedByItsLastModifierAndPreviewsAGain)
{
    LaunchArena();
    auto& view = Content::MasteryStatItemViewTemplate().Instantiate().Get<MasteryStatItemView>();
    Stat stat(StatOutputType::Percent);
    // Binds anew at each call, so that a modifier added in between is taken up.
    const auto shown = [&] {
        view.Bind(MasteryStatViewData{Combat::ComboStatType::Lifesteal, stat});
        return view.valueFormatStyle->Object().Get<Text>().GetText();
    };
    EXPECT_EQ(shown(), "0");
    // The two functions give the value now and the value after the gain. As factors, 1.25 and 1.5
    // read as +25% and +50%.
    stat.AddModifier(
        StatType::PercentAdd, [] { return 1.25; }, [] { return 1.5; }, "Test", "");
    EXPECT_EQ(shown(), "+25% > <color=#6CFC61>+50%</color>");
}

TEST_F(StatViewTest, ThePlayerPanelsPollThePlayer)
{
    Launch("workshop");
    ShowExhibit("PlayerPanels");
    Player().SetHp(48.5);
    Combat::RuntimeCombo& combo = *Player().combos.Get("COMBO_MASTER_1_1");
    Step();
    EXPECT_FALSE(ui.IsVisible("ComboCell"));
    EXPECT_THAT(ui.TextOf("Readout"), testing::StartsWith("HP: 48/100\nEN: 75/100\n\nHands: 1\n"));

    // The cell was hidden while no combo ran; a quarter of a second lets the polling panels take
    // up the combo and the energy.
    Player().comboExecutor->StartCombo(&combo);
    Player().SetEnergy(49.5f);
    RunFor(0.25f);
    EXPECT_EQ(ui.TextOf("PlayerPanels/Energy"), "50/100");
    EXPECT_EQ(ui.TextOf("ComboCell"), "6");
}

TEST_F(StatViewTest, TiersAreDrawnOneGroupAtATime)
{
    Launch("workshop");
    auto& view = ShowExhibit("Tiers").FindDescendant("Grouped")->Get<Tier::TierView>();
    // Writes the row as text: a letter for the group whose active sprite a pip shows, counted from
    // 'a', and a dot for a pip that shows none of them.
    const auto pips = [&] {
        std::string row;
        for (const auto* pip : view.Object().FindAllInChildren<Tier::TierElementView>()) {
            const auto group =
                std::ranges::find(view.tierGroups, pip->image->GetSprite(), &Tier::TierGroup::activeSprite);
            row += group == view.tierGroups.end() ? '.' : static_cast<char>('a' + (group - view.tierGroups.begin()));
        }
        return row;
    };

    // Groups hold five pips. With 7 active and 8 inactive, five fill group a and two are left for
    // b, giving "bb...". With 6 and 1, the second group has just two pips, giving "b.". Exactly 5
    // active keeps the full first group on show instead of an empty second one.
    for (const auto& [active, inactive, expected] :
         {std::tuple{0, 15, "....."}, {5, 10, "aaaaa"}, {7, 8, "bb..."}, {15, 0, "ccccc"}, {6, 1, "b."}}) {
        view.Setup(active, inactive);
        EXPECT_EQ(pips(), expected);
    }

    ExpectError("supports only Fixed mode, received: Stretch");
    // One active and one inactive pip would read "a.", so the "b." left from the last case shows
    // that the refused call changed nothing.
    view.Setup(1, 1, ViewSize::Stretch());
    EXPECT_EQ(pips(), "b.");

    // Without groups there is nothing to page through, so all 7 + 2 pips are drawn.
    view.tierGroups.clear();
    view.Setup(7, 2, ViewSize::Fixed(20, 20));
    EXPECT_EQ(pips().size(), 9u);
}

} // namespace
} // namespace Vardello::UI::Stats
