/*
 * Pins down how a stat turns its registered modifiers into one number, what keeps a modifier
 * counting, and how a container creates stats. A modifier joins a stat under a lifetime and may
 * carry an on/off cell. The value is (base + flat) x multiplier x percent sum x percent product,
 * over the modifiers that are still registered and on. Tests change a lifetime, a cell or the
 * registrations and read the value again at once. Percents are scaled by a float 0.01 widened to
 * double, which is why expected numbers lie slightly off the round ones.
 */
#include "engine/reactive/Reaction.h"
#include "legacy/models/stats/StatContainer.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Content::Scripts::Stats {
namespace {

using StatTest = Testing::EngineTest;

// Builds a modifier whose function returns the fixed value. Without a cell it counts for as long
// as it is registered; with one, the cell must be on as well.
StatModifierPtr Modifier(StatType type, double value, EnabledCell enabled = nullptr)
{
    return std::make_shared<StatModifier>(StatInfos::Initial(), StatModifierValue::Of(type, [value] { return value; }),
                                          std::move(enabled));
}

TEST_F(StatTest, EveryKindOfModifierCombinesAsWorkedOutByHand)
{
    const Engine::LifetimeController owner;
    // With 0.01 as the factor: bases 5 and 3 give 5, the larger one and not the sum. Base -4 with
    // flat 1 gives 1, so a negative base counts as 0. Percents 10 and 20 give 1 + 0.3 = 1.3 when
    // added and 1.1 x 1.2 = 1.32 when multiplied.
    const struct {
        StatOutputType output;
        std::vector<std::pair<StatType, double>> modifiers;
        // The case with all five kinds is (100 + 20) x 2 x 1.1 x 1.5 = 396. A Percent output adds
        // 1 first and takes it off at the end: (1 + 0.25) x 1.2 - 1 = 0.5. With no modifiers both
        // outputs give 0.
        double value;
    } cases[] = {
        {StatOutputType::Value, {}, 0},
        {StatOutputType::Percent, {}, 0},
        {StatOutputType::Value, {{StatType::Base, 5}, {StatType::Base, 3}}, 5},
        {StatOutputType::Value, {{StatType::Base, -4}, {StatType::Flat, 1}}, 1},
        {StatOutputType::Value,
         {{StatType::Base, 10}, {StatType::PercentAdd, 10}, {StatType::PercentAdd, 20}},
         10 * 1.2999999932944775},
        {StatOutputType::Value,
         {{StatType::Base, 10}, {StatType::PercentMult, 10}, {StatType::PercentMult, 20}},
         10 * 1.3199999924004078},
        {StatOutputType::Value,
         {{StatType::Base, 100},
          {StatType::Flat, 20},
          {StatType::Mult, 2},
          {StatType::PercentAdd, 10},
          {StatType::PercentMult, 50}},
         395.9999962449074},
        {StatOutputType::Percent, {{StatType::Base, 0.25}, {StatType::PercentAdd, 20}}, 0.49999999441206455},
    };
    for (const auto& c : cases) {
        Stat stat(owner, c.output);
        for (const auto& [type, value] : c.modifiers)
            stat.Register(owner, Modifier(type, value));
        EXPECT_DOUBLE_EQ(stat.StatValue().Value(), c.value) << c.modifiers.size();
    }

    // Reads the parts before they are combined. Kinds without a modifier are neutral: 0 for the
    // base and 1 for the multiplier.
    Stat parts(owner, StatOutputType::Value);
    for (auto [type, value] : {std::pair{StatType::PercentAdd, 10.0},
                               {StatType::PercentAdd, 20.0},
                               {StatType::PercentMult, 10.0},
                               {StatType::PercentMult, 20.0}})
        parts.Register(owner, Modifier(type, value));
    // The factor is written out as a number instead of through PercentFactor, so these exact
    // comparisons also fix its value.
    EXPECT_EQ(parts.StatValue().PercentAdd(), 1 + 10 * 0.009999999776482582 + 20 * 0.009999999776482582);
    EXPECT_EQ(parts.StatValue().PercentMult(), (20 * 0.009999999776482582 + 1) * (10 * 0.009999999776482582 + 1));
    EXPECT_EQ(parts.StatValue().BaseValue(), 0);
    EXPECT_EQ(parts.StatValue().Mult(), 1);
}

TEST_F(StatTest, ModifiersCountWhileTheirLifetimeLastsAndTheirCellIsOn)
{
    const Engine::LifetimeController owner;
    Stat stat(owner, StatOutputType::Value);
    const auto enabled = std::make_shared<Engine::Atom<bool>>(true);
    stat.Register(owner, Modifier(StatType::Base, 10));
    const auto bonus = Modifier(StatType::Flat, 5, enabled);

    auto first = std::make_unique<Engine::LifetimeController>();
    auto second = std::make_unique<Engine::LifetimeController>();
    // One modifier object under two lifetimes counts twice: 10 + 5 + 5 = 20. Its single cell
    // switches both registrations together.
    stat.Register(*first, bonus);
    stat.Register(*second, bonus);
    // Read right after each change, with nobody watching.
    EXPECT_EQ(stat.StatValue().Value(), 20);
    enabled->SetValue(false);
    EXPECT_EQ(stat.StatValue().Value(), 10);
    enabled->SetValue(true);
    EXPECT_EQ(stat.StatValue().Value(), 20);
    // Ending the first lifetime removes only its own registration. The base and the second bonus
    // stay: 10 + 5 = 15.
    first->Dispose();
    EXPECT_EQ(stat.StatValue().Value(), 15);
    EXPECT_EQ(stat.Modifiers().size(), 2u);
    // Destroying the controller ends its lifetime just as Dispose does.
    second.reset();
    EXPECT_EQ(stat.StatValue().Value(), 10);

    Engine::LifetimeController ended;
    ended.Dispose();
    Stat empty(owner, StatOutputType::Value);
    // Registering under a lifetime that has already ended adds nothing, not even a modifier that
    // is switched off.
    empty.Register(ended, Modifier(StatType::Base, 3));
    EXPECT_FALSE(empty.StatValue().HasAnyModifier());
}

TEST_F(StatTest, AWatcherSeesTheFirstModifierAndADisabledOneStillCounts)
{
    const Engine::LifetimeController owner;
    Stat stat(owner, StatOutputType::Value);
    std::vector<bool> seen;
    // The reaction runs once straight away and sees false, then again when the first modifier
    // arrives. HasAnyModifier asks whether one is registered, not whether it is on, so the
    // disabled one turns it true while the value stays 0.
    Engine::React(owner, [&] { seen.push_back(stat.StatValue().HasAnyModifier()); });
    stat.Register(owner, Modifier(StatType::Base, 1, std::make_shared<Engine::Atom<bool>>(false)));
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(stat.StatValue().Value(), 0);
}

TEST_F(StatTest, AStatEndsWithItsLifetimeAndOutlivesNoRegistration)
{
    // Declared first so that it outlives both the owner and the stat. Its lifetime ends after the
    // stat is destroyed, and that must not reach back into the stat.
    const Engine::LifetimeController item;
    auto owner = std::make_unique<Engine::LifetimeController>();
    auto stat = std::make_unique<Stat>(*owner, StatOutputType::Value);
    stat->Register(item, Modifier(StatType::Base, 1));
    EXPECT_EQ(stat->StatValue().Value(), 1);
    owner.reset();
    EXPECT_TRUE(stat->Modifiers().empty());
    // Once the owner has ended, the modifier list reads as empty, but asking for the value is an
    // error and not 0.
    EXPECT_THROW(stat->StatValue().Value(), Engine::LifetimeEndedError);
    stat.reset();
}

TEST_F(StatTest, TheBreakdownListsWhatChangesTheValue)
{
    const Engine::LifetimeController owner;
    Stat stat(owner, StatOutputType::Value);
    // A base of 0 and a multiplier of 1 leave the value as it is, so the breakdown skips them. The
    // other two modifiers give three rows, because the ring's modifier has two cells.
    stat.Register(owner, Modifier(StatType::Base, 0));
    stat.Register(owner, Modifier(StatType::Mult, 1));
    stat.Register(owner, Modifier(StatType::PercentAdd, 15));
    auto twoCells = std::make_shared<StatModifierValue>();
    // The second function gives the value after an upgrade, here 3 instead of 2. Where it is
    // absent, the row's upgradedValue is NaN.
    twoCells->flat = std::make_shared<ModifierValue>([] { return 2.0; }, [] { return 3.0; });
    twoCells->mult = std::make_shared<ModifierValue>([] { return 4.0; });
    stat.Register(owner, std::make_shared<StatModifier>(StatInfos::Item("ring"), twoCells, nullptr));

    const auto rows = stat.StatValue().Details()->EnumerateAll();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].type, StatType::PercentAdd);
    EXPECT_EQ(rows[0].currentValue, 15 * PercentFactor);
    EXPECT_TRUE(std::isnan(rows[0].upgradedValue));
    EXPECT_EQ(rows[1].type, StatType::Flat);
    EXPECT_EQ(rows[1].upgradedValue, 3);
    EXPECT_EQ(rows[1].info, StatInfos::Item("ring"));
    EXPECT_EQ(rows[2].type, StatType::Mult);
    // Here each modifier counts once: the two neutral ones are included, and the ring's two cells
    // are one entry.
    EXPECT_EQ(stat.EnumerateStatInfos().size(), 4u);
}

TEST_F(StatTest, AValueCellReportsItsKindAndRefusesAMissingFunction)
{
    // With no cell set the kind falls through to Mult, which also makes it a percent modifier.
    // IsValid is what tells this from a real multiplier.
    StatModifierValue none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.StatType(), StatType::Mult);
    EXPECT_TRUE(none.IsPercentModifier());
    EXPECT_EQ(StatModifierValue::Of(StatType::Flat, [] { return 1.0; })->StatType(), StatType::Flat);
    EXPECT_TRUE(StatModifierValue::Of(StatType::PercentAdd, [] { return 1.0; })->IsPercentModifier());
    EXPECT_EQ(StatModifierValue::Empty()->ModifierValue()->CalcCurrentValue(), 0);

    // A missing function is noticed when the value is calculated, not when the object is built.
    const ModifierValue missing{nullptr};
    EXPECT_THROW(missing.CalcCurrentValue(), NullReferenceError);
    EXPECT_THROW(ModifierValue([] { return 1.0; }).CalcUpgradedValue(), NullReferenceError);

    const Engine::LifetimeController owner;
    Stat stat(owner, StatOutputType::Value);
    auto broken = std::make_shared<StatModifierValue>();
    // A cell that lacks its function makes reading the value throw, while the breakdown still
    // returns, with no rows.
    broken->flat = std::make_shared<ModifierValue>(nullptr);
    stat.Register(owner, std::make_shared<StatModifier>(StatInfos::Initial(), broken, nullptr));
    EXPECT_THROW(stat.StatValue().Value(), NullReferenceError);
    EXPECT_TRUE(stat.StatValue().Details()->EnumerateAll().empty());
}

TEST_F(StatTest, AContainerMakesStatsOnFirstMentionWithTheirOutputType)
{
    const Engine::LifetimeController owner;
    StatContainer<StatParameters> stats(owner, StatParametersUtils::GetBoostOutputType);
    // A mere read creates the stat, and the second read finds the same one: Strength is listed
    // once below and has no modifier.
    EXPECT_EQ(stats.GetValue(StatParameters::Strength), 0);
    stats.GetValue(StatParameters::Strength);
    // A base of 0 is dropped before a stat is made, so Health is missing from the keys below.
    stats.RegisterBaseValue(owner, StatParameters::Health, 0, StatInfos::Initial());
    stats.RegisterBaseValue(owner, StatParameters::Mana, 0.5, StatInfos::Initial());
    stats.RegisterStat(
        owner, StatParameters::MeleeResistPercent, StatType::PercentMult, [] { return 50.0; }, StatInfos::Initial());
    stats.RegisterAdditivePercentValue(owner, StatParameters::MeleeResistPercent, 10, StatInfos::Initial());
    stats.RegisterAdditiveValue(owner, StatParameters::Mana, 2, StatInfos::Initial());
    // An unknown kind must be refused before the container makes a stat for Agility, or an empty
    // one would stay behind.
    EXPECT_THROW(stats.RegisterStat(
                     owner, StatParameters::Agility, StatType(7), [] { return 1.0; }, StatInfos::Initial()),
                 std::logic_error);

    std::vector<StatParameters> keys;
    for (const auto& wrapper : stats.ViewStatWrappers())
        keys.push_back(wrapper.Parameter);
    // Neither the zero base nor the refused kind made a stat.
    EXPECT_EQ(keys, (std::vector{StatParameters::Strength, StatParameters::Mana, StatParameters::MeleeResistPercent}));
    EXPECT_FALSE(stats.Get(StatParameters::Strength).StatValue().HasAnyModifier());
    EXPECT_EQ(stats.GetValue(StatParameters::Mana), 2.5);
    EXPECT_EQ(stats.GetOutputType(StatParameters::MeleeResistPercent), StatOutputType::Percent);
    // As a sum this is 1.1 x 1.5 - 1 = 0.65; the leading 1 is what a Percent stat without a base
    // starts from.
    EXPECT_DOUBLE_EQ(stats.AsPercent(StatParameters::MeleeResistPercent),
                     (1 * (1 + 10 * PercentFactor) * (1 + 50 * PercentFactor)) - 1);

    // Announced before the call that logs it. On a Value stat AsPercent reports the error and
    // still returns the plain value, 0.5 + 2 = 2.5.
    ExpectError("ValueAsPercent method must only be called on boost with OutputType.Percent");
    EXPECT_EQ(stats.AsPercent(StatParameters::Mana), 2.5);

    // Without a function that picks output types, even this percent parameter gets a Value stat.
    StatContainer<StatParameters> plain(owner);
    EXPECT_EQ(plain.GetOutputType(StatParameters::MeleeResistPercent), StatOutputType::Value);
}

} // namespace
} // namespace Content::Scripts::Stats
