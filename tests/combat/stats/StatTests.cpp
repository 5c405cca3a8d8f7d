/*
 * Covers how a stat combines its modifiers, when it recomputes, how long a modifier lives, and how
 * experience is levelled, saved and reported. Modifiers may be callbacks that read other stats, so
 * a change in a StatXP reaches the stats built on it without an explicit call. The fixture's scope
 * stands for the owner's lifetime: resetting it ends the modifiers registered with it.
 */
#include "combat/stats/MainStatsXP.h"
#include "combat/stats/StatContainer.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"
#include "support/game/AnalyticsLog.h"

namespace Vardello::Stats {
namespace {

using StatTest = Testing::EngineTest;

TEST_F(StatTest, AddsBasesAndFlatsAndMultipliesEverythingElse)
{
    Stat stat = Stat::CreateBase(100);
    stat.AddModifier(StatType::PercentAdd, 1.1, "a");
    stat.AddModifier(StatType::PercentAdd, 1.2, "a");
    stat.AddModifier(StatType::Flat, 50.0, "b");
    stat.AddModifier(
        StatType::Mult, [] { return 2; }, [] { return 3; }, "b", "");
    // Base and flat are summed, then each percentage and multiplier is applied in turn: (100 + 50)
    // * 1.1 * 1.2 * 2 = 396. The second callback replaces the 2 with 3 for the upgraded value,
    // giving 594.
    EXPECT_DOUBLE_EQ(stat.Value(), 396);
    EXPECT_DOUBLE_EQ(stat.UpgradedValue(), 594);
    stat.RemoveAllByCategory("a");
    EXPECT_DOUBLE_EQ(stat.Value(), 300);
    EXPECT_THROW(stat.AddModifier(static_cast<StatType>(5), 1.0, "c"), std::logic_error);

    StatContainer<int> percents([](int) { return StatOutputType::Percent; });
    EXPECT_EQ(percents.GetOrCreateStat(1).Value(), 0);
    percents.RegisterAdditiveValue(scope, 1, [] { return 0.25; }, {});
    percents.RegisterPercentMultiplier(scope, 1, [] { return 2; }, {});
    // A percent stat starts from 1 and gives back the part above it: (1 + 0.25) * 2 - 1 = 1.5.
    // That is also why it reads 0 with no modifiers.
    EXPECT_EQ(percents.GetOrCreateStat(1).Value(), 1.5);
}

TEST_F(StatTest, IsCachedUntilSomethingThatItReadChanges)
{
    StatXP mainStat(MainStatType::HP);
    double plain = 1;
    Stat stat;
    const auto modifier = stat.AddModifier(
        StatType::Flat, [&] { return mainStat.Value() + plain; }, "test");
    EXPECT_EQ(stat.Value(), 1);

    // A plain variable is invisible to the cache, and removing a category that matches nothing
    // does not clear it, so the old value stays until Invalidate.
    plain = 2;
    stat.RemoveAllByCategory("absent");
    EXPECT_EQ(stat.Value(), 1);
    stat.Invalidate();
    EXPECT_EQ(stat.Value(), 2);
    mainStat.AddExp(10);
    EXPECT_EQ(stat.Value(), 12);
    modifier->enabled->SetValue(false);
    EXPECT_EQ(stat.Value(), 0);
}

TEST_F(StatTest, AModifierEndsWithItsLifetimeWhicheverGoesFirst)
{
    Stat stat = Stat::CreateBase(1);
    stat.AddModifier(
        StatType::Flat, [] { return 5; }, "test", "", scope);
    // This temporary stat dies at the end of the statement, before the scope does, so the reset
    // below must cope with a modifier whose stat is gone.
    Stat().AddModifier(
        StatType::Flat, [] { return 5; }, "test", "", scope);
    EXPECT_EQ(stat.Value(), 6);
    scope.Reset();
    EXPECT_EQ(stat.Value(), 1);
}

TEST_F(StatTest, ExperienceIsSavedAndLevelsComeByTheBillion)
{
    {
        MainStatsXP stats;
        stats.Initialize(nullptr);
        int changes = 0, levelUps = 0;
        stats.legs.OnChangeExp.Subscribe(scope, [&] { ++changes; });
        stats.legs.OnLevelUp.Subscribe(scope, [&] { ++levelUps; });

        stats.legs.AddExp(250);
        stats.legs.AddExp(-1);
        EXPECT_EQ(std::pair(changes, levelUps), std::pair(1, 0));
        stats.legs.SetExp(1.5e9f);
        // Levels start at 1 and each billion adds one: 1.5 billion is level 2, halfway to the
        // next. 150 billion would be 151 but stops at 100.
        EXPECT_EQ(std::pair(stats.legs.Level(), stats.legs.GetLevelProgress01()), std::pair(2, 0.5f));
        stats.legs.SetExp(150e9f);
        EXPECT_EQ(stats.legs.Level(), 100);
        // A negative total is stored as 0, or the saved value would be 37 instead of 42.
        stats.legs.SetExp(-5);
        stats.legs.AddExp(42);
        // The three notices match the three SetExp calls: 1 to 2, 2 to 100 and 100 back to 1. A
        // jump over many levels counts once, and a fall counts too.
        EXPECT_EQ(levelUps, 3);
    }
    Restart();
    MainStatsXP loaded;
    loaded.Initialize(nullptr);
    EXPECT_EQ(loaded.GetByTechnique(Combat::CombatTechniques::Legs)->Value(), 42);
    EXPECT_TRUE(SavableCache::Contains("PlayerStat.CritDmg"));
}

TEST_F(StatTest, EachGainIsReportedOnceInWholePointsRoundedToEven)
{
    const Testing::AnalyticsLog analytics;
    StatXP spin(MainStatType::Spin);
    for (const float gain : {0.5f, 1.5f, 2.5f, 250.f, 0.f, -3.f})
        spin.AddExp(gain);
    spin.SetExp(7);

    std::vector<std::int64_t> amounts;
    for (const std::string& event : analytics.events) {
        ASSERT_THAT(event, ::testing::StartsWith("stat_gain{"));
        const Json fields = Json::Parse(std::string_view(event).substr(std::string_view("stat_gain").size()));
        EXPECT_EQ(*fields.Find("stat"), Json("Spin"));
        amounts.push_back(fields.Find("amount")->AsInteger());
    }
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2. A gain that rounds to 0 is
    // still reported, while gains of zero or less and SetExp are not.
    EXPECT_THAT(amounts, ::testing::ElementsAre(0, 2, 2, 250));
}

} // namespace
} // namespace Vardello::Stats
