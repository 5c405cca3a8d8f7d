/*
 * Checks that unit kinds take their starting stats and settings from the tables and the
 * configuration, and that bonuses reach them through UnitsModel. A bonus is registered under a
 * lifetime, either without naming a kind or for one key, and may carry a predicate. After each
 * change the same stats are simply read again. Percent stats are compared through
 * Stats::PercentFactor, which turns a whole number such as 30 into a fraction.
 */
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/units/UnitsModel.h"

namespace Content::Scripts::DataModels {
namespace {

using UnitsTest = Testing::LegacyModelsTest;
using Stats::StatParameters;

TEST_F(UnitsTest, UnitKindsAreSeededFromTheTablesAndReadTheirConfiguration)
{
    StartRoot();
    auto& units = Model<UnitsModel>();
    auto& player = units.Player();
    EXPECT_EQ(player.Stats().GetValue(StatParameters::Health), 4000);
    EXPECT_EQ(player.Stats().GetValue(StatParameters::AttackDistance), 4);
    EXPECT_DOUBLE_EQ(player.Stats().AsPercent(StatParameters::ControlResistPercent), 30 * Stats::PercentFactor);
    EXPECT_EQ(units.Get("punks_girl").Stats().GetValue(StatParameters::Health), 10);
    EXPECT_EQ(units.Get("police_fatman").Stats().GetValue(StatParameters::Arms), 3000);
    EXPECT_EQ(player.UnitType(), UnitModel::UnitTypes::Player);
    EXPECT_EQ(player.ComboKeys(), (std::vector<std::string>{"combo_armL", "combo_armR"}));
    EXPECT_EQ(player.InputBufferWindow(), 0.1f);
    const auto& buffs = units.Get("police_fatman").TargetBuffsOnMeleeAttack();
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs.begin()->first.buffKey, "test_decrease_strength");

    const auto& fatman = units.Get("police_fatman");
    EXPECT_FALSE(fatman.IsInGroup(UnitGroupFlags::None));
    EXPECT_TRUE(fatman.IsInGroup(UnitGroupFlags::Light));
    EXPECT_TRUE(fatman.IsInGroup(static_cast<UnitGroupFlags>(1 | 4)));
    EXPECT_FALSE(units.Get("punks_girl").IsInGroup(static_cast<UnitGroupFlags>(1 | 2)));

    units.SetPlayerPosition({1, 2, 3});
    EXPECT_EQ(units.PlayerPosition(), Engine::Vec3(1, 2, 3));
    // Nothing is checked after this call; it has only to come back without an error.
    player.SpawnDamageNumber(10, true, {});

    // The resist view reads the stats afresh each time, so a bonus shows at once.
    ASSERT_TRUE(player.AttackResist);
    EXPECT_FLOAT_EQ(player.AttackResist->Control(), static_cast<float>(30 * Stats::PercentFactor));
    const float melee = player.AttackResist->Melee();
    const Engine::LifetimeController bonus;
    // Added as a fraction and not as a whole percent: 0.1 raises the melee resist by ten
    // percentage points.
    player.Stats().RegisterAdditiveValue(bonus.GetLifetime(), StatParameters::MeleeResistPercent, 0.1, {});
    EXPECT_FLOAT_EQ(player.AttackResist->Melee(), melee + 0.1f);
}

TEST_F(UnitsTest, BonusesReachEveryKindWhileTheirLifetimeAndPredicateHold)
{
    StartRoot();
    auto& units = Model<UnitsModel>();
    // Declared before item because the predicate holds it by reference and can be asked for as
    // long as the ring's registration lives.
    Engine::Atom<bool> equipped{true};
    auto item = std::make_unique<Engine::LifetimeController>();
    // No kind is named, so the ring's 2 health and 2 percent show up on both the girl and the
    // player below.
    units.ApplyParameters(*item, Balance::Balance::Items::GetUnitAppliedParameters("ring", 1),
                          Stats::StatInfos::Item("ring"), [&](const UnitModel&) { return equipped.Value(); });
    const Engine::LifetimeController upgrade;
    // Level 2 of this upgrade gives 10 health to the player; the girl's sum below has no such
    // part.
    units.ApplyParametersByKey(upgrade, "player", Balance::Balance::Upgrades::GetUnitAppliedParameters("u", 2),
                               Stats::StatInfos::Upgrade("u"));
    units.ApplyParametersByKey(upgrade, "", Balance::Balance::Upgrades::GetUnitAppliedParameters("u", 9),
                               Stats::StatInfos::Upgrade("u"));

    auto& girl = units.Get("punks_girl").Stats();
    // (10 + 2) x (1 + 2%)
    EXPECT_DOUBLE_EQ(girl.GetValue(StatParameters::Health), 12 * (1 + 2 * Stats::PercentFactor));
    // (4000 + 2 + 10) x (1 + 2%)
    EXPECT_DOUBLE_EQ(units.Player().Stats().GetValue(StatParameters::Health), 4012 * (1 + 2 * Stats::PercentFactor));
    // The predicate decides again on the next read, so the flat and the percent part vanish
    // together: about 12.24 falls back to 10.
    equipped.SetValue(false);
    EXPECT_EQ(girl.GetValue(StatParameters::Health), 10) << "unequipped, without a new registration";
    equipped.SetValue(true);
    EXPECT_GT(girl.GetValue(StatParameters::Health), 10);
    // Ending the ring's lifetime removes its bonus although the predicate is true again. The
    // upgrade hangs on a lifetime of its own, so the player keeps 4000 + 10 = 4010.
    item.reset();
    EXPECT_EQ(girl.GetValue(StatParameters::Health), 10);
    EXPECT_EQ(units.Player().Stats().GetValue(StatParameters::Health), 4010);
}

} // namespace
} // namespace Content::Scripts::DataModels
