/*
 * Checks a stat's row and the breakdown window behind its button against a real stat container.
 * Tests register modifiers in the container, bind a row to the stat's view wrapper or hand the
 * window the stat's details, and then compare the formatted texts. The window's rows have to
 * follow later registrations by themselves, and closing the window empties them.
 */
#include "engine/ui/CanvasGroup.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/stats/StatDetailsWindow.h"
#include "support/EngineTest.h"

namespace Content::Scripts::UI::New::Stats {
namespace {

using namespace Engine;
using Content::Scripts::Stats::StatContainer;
using Content::Scripts::Stats::StatModifier;
using Content::Scripts::Stats::StatModifierPtr;
using Content::Scripts::Stats::StatModifierValue;
using Vardello::Stats::StatOutputType;
using Vardello::Stats::StatType;
namespace StatInfos = Vardello::Stats::StatInfos;

// Wraps a fixed number as a modifier. The value is captured by copy, because the modifier reads it
// through the function after this call has returned.
StatModifierPtr Modifier(StatType type, double value, Vardello::Stats::StatInfo info = StatInfos::Initial())
{
    return std::make_shared<StatModifier>(info, StatModifierValue::Of(type, [value] { return value; }), nullptr);
}

// Gives a template's root its RectTransform before build adds the other parts. The build function
// is copied into the template, so it may be instantiated after the caller's own function object is
// gone.
Template Row(std::string name, std::function<void(SceneObject&)> build)
{
    return Template(std::move(name), [build](SceneObject& root) {
        root.Add<RectTransform>();
        build(root);
    });
}

class StatWindowTest : public Testing::EngineTest {
protected:
    StatWindowTest()
    {
        // The window's parts are wired while the scene is still inactive, so that they are in
        // place before SetActive(true) brings it to life.
        details.header = details.Object().AddChild("Header").Add<Text>();
        details.detailsRoot = details.Object().AddChild("Rows").Add<RectTransform>();
        details.statDetailViewTemplate = Row("Detail", [](SceneObject& root) {
            auto& view = root.Add<StatDetailItemView>();
            view.title = root.AddChild("Title").Add<Text>();
            view.valueText = root.AddChild("Value").Add<Text>();
        });
        controller.windows = {details};
        scene.SetActive(true);
        Step();
    }
    // Instantiates a row under the scene and binds it to the container's wrapper for the
    // parameter. The wrapper is copied into a shared pointer, so the row does not depend on the
    // list walked here. If no wrapper matches, the row comes back unbound, so register the stat
    // first.
    UnitStatView& BindRow(StatParameters parameter)
    {
        auto& row = Row("Stat",
                        [](SceneObject& root) {
                            auto& view = root.Add<UnitStatView>();
                            view.statName = root.AddChild("Name").Add<Text>();
                            view.value = root.AddChild("Value").Add<Text>();
                            view.detailsBtn = root.AddChild("Details").Add<Button>();
                        })
                        .Instantiate(&scene)
                        .Get<UnitStatView>();
        for (const auto& wrapper : stats.ViewStatWrappers())
            if (wrapper.Parameter == parameter)
                row.UpdateData(
                    std::make_shared<const Content::Scripts::Stats::StatViewWrapper<StatParameters>>(wrapper));
        return row;
    }
    // Collects the value texts in the window's own row order, so that one comparison covers both
    // wording and order.
    std::vector<std::string> RowTexts() const
    {
        std::vector<std::string> texts;
        for (const StatDetailItemView* row : details.Rows())
            texts.push_back(row->valueText->GetText());
        return texts;
    }

    // Must stay above the container, which takes it in its initializer.
    LifetimeController owner;
    StatContainer<StatParameters> stats{owner, [](StatParameters parameter) {
                                            return parameter == StatParameters::EvasionProbability
                                                       ? StatOutputType::Percent
                                                       : StatOutputType::Value;
                                        }};
    // The controller and the window are added to this object in their initializers, so it has to
    // be declared before them.
    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    StatDetailsWindow& details = scene.AddChild("Details").Add<StatDetailsWindow>();
};

TEST_F(StatWindowTest, RowShowsPercentagesAsWholePercentsAndItsButtonOpensTheBreakdown)
{
    stats.Register(owner, StatParameters::EvasionProbability, Modifier(StatType::Base, 0.05));
    stats.Register(owner, StatParameters::Strength, Modifier(StatType::Base, 12));
    // A percent stat is stored as a fraction, so 0.05 reads as 5 %. Strength below is a plain
    // value, and its text keeps the space but has no sign after it.
    EXPECT_EQ(BindRow(StatParameters::EvasionProbability).value->GetText(), "5 %");
    UnitStatView& strength = BindRow(StatParameters::Strength);
    EXPECT_EQ(strength.value->GetText(), "12 ");
    EXPECT_EQ(strength.statName->GetText(), "Strength");

    // The test gives the window no data here: the click alone must supply the header key and the
    // details and open it.
    strength.detailsBtn->Click();
    EXPECT_EQ(details.HeaderKey, "STAT_Strength");
    EXPECT_TRUE(details.Object().Get<CanvasGroup>().interactable);
    EXPECT_EQ(RowTexts(), std::vector<std::string>{"+ 12 "});
    using Utils::LocalizationUtils::Localize;
    EXPECT_EQ(details.Rows()[0]->title->GetText(),
              Localize("STAT_CATEGORY_INITIAL") + " - " + Localize("STAT_INITIAL"));
}

TEST_F(StatWindowTest, BreakdownListsBaseFirstKeepsTheOrderWithinATypeAndFollowsTheStat)
{
    // The modifiers are registered out of display order on purpose: the percentage comes first and
    // the base third, so a window that merely kept the order of registration would fail.
    const auto add = [&](StatType type, double value, const std::string& item) {
        stats.Register(owner, StatParameters::Strength, Modifier(type, value, StatInfos::Item(item)));
    };
    add(StatType::PercentAdd, 12, "belt");
    add(StatType::Flat, 3, "ring");
    add(StatType::Base, 10, "base");
    add(StatType::Flat, 4, "glove");
    details.SetData("STAT_Strength", stats.CreateDetails(StatParameters::Strength));
    details.Open();
    const std::vector<std::string> before = RowTexts();
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(before[0], "+ 10 ");
    // The two flat bonuses follow the base, ring before glove, as they were registered.
    EXPECT_EQ(std::vector(before.begin() + 1, before.begin() + 3), (std::vector<std::string>{"+ 3 ", "+ 4 "}));
    // A PercentAdd value is already in whole percents: 12 reads as 12 %, with no scaling by 100.
    EXPECT_EQ(before[3], "+ 12 %");
    using Utils::LocalizationUtils::Localize;
    EXPECT_EQ(details.Rows()[3]->title->GetText(), Localize("STAT_CATEGORY_ITEM") + " - " + Localize("ITEM_NAME_belt"))
        << "a category that is a key already is not prefixed twice";

    // Registered while the window is open, with no new SetData and no step in between, so the rows
    // must be up to date at once. The multiplier goes in at index 3, after the flat bonuses and
    // ahead of the percentage.
    add(StatType::Mult, 2, "potion");
    EXPECT_EQ(RowTexts().size(), 5u);
    EXPECT_EQ(RowTexts()[3], "x 2 ");
    details.Close();
    EXPECT_TRUE(details.Rows().empty());
}

} // namespace
} // namespace Content::Scripts::UI::New::Stats
