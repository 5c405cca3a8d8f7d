/*
 * Checks the balance formulas against sums worked by hand, with no scene running. Move,
 * TenDpsPlayer and Group build snapshots from round values, so that an expected time or reward can
 * be followed on paper. The tests climb from a rotation to a spawner and then to a chain of
 * locations, where the player who leaves one location enters the next.
 */
#include "devtools/balance/BalanceCalculator.h"

#include <gmock/gmock.h>

namespace Vardello::BalanceEditor {
namespace {

using namespace BalanceCalculator;

/// Without strikes a combo gets a technique bonus of 1, so this one deals exactly the given damage.
ComboSnapshot Move(float damage, float cooldown, float duration)
{
    return {.name = "Move", .baseDamage = damage - 1, .cooldown = cooldown, .duration = duration};
}

PlayerSnapshot TenDpsPlayer()
{
    return {.evasionRating = 0, .equippedCombos = {Move(10, 0, 1)}};
}

/// Neither it nor TenDpsPlayer ever grazes.
SpawnerSnapshot Group(int count, float hp, float damage)
{
    EnemySpawnParams params;
    params.hpMax = hp;
    params.attackDamage = damage;
    params.attackCooldown = 1;
    params.evasionRating = 0;
    params.dropComboShardsOnDeath = true;
    // Two shards at a 25 percent chance make 0.5 expected per kill, the factor in the shard sums
    // below.
    params.comboShardAmount = 2;
    params.comboShardDropChance = 25;
    return SpawnerSnapshot::FromParams("group", params, count, 4, SpawnerMode::Normal, 30);
}

TEST(BalanceCalculatorTest, TheRotationFillsTheLongestCooldown)
{
    // The longest cooldown sets the window: in the third case 6 s hold one hit of 60 and two of
    // 30, so 120 / 6 = 20. Without cooldowns the combo listed first fills the time, and the 999
    // goes unused. In the last case the window stays 2 s although the move lasts 5, which gives 60
    // / 2 and leaves no room for the filler.
    const std::pair<std::vector<ComboSnapshot>, float> cases[] = {
        {{}, 0},
        {{Move(10, 0, 0.5f), Move(999, 0, 0.5f)}, 20},
        {{Move(60, 6, 1), Move(30, 2.5f, 1)}, (60 + 2 * 30) / 6.f},
        {{Move(60, 6, 2), Move(10, 0, 1)}, (60 + 4 * 10) / 6.f},
        {{Move(60, 2, 5), Move(10, 0, 1)}, 30},
    };
    for (const auto& [combos, dps] : cases)
        EXPECT_NEAR(ComputeRotationDPS({.equippedCombos = combos}, 0), dps, 0.001f);

    // Four hits in five are precise, and the rest graze.
    PlayerSnapshot player = PlayerSnapshot::Default();
    player.handsValue = 30;
    EXPECT_NEAR(ComputeRotationDPS(player, 60), (10 + 20) * (0.8f + 0.2f * 0.3f) / 0.9f, 0.001f);
}

TEST(BalanceCalculatorTest, ASpawnerIsPricedAtTheTempo)
{
    SpawnerSnapshot group = Group(6, 100, 5);
    const SpawnerResult result = ComputeSpawner(TenDpsPlayer(), group, TempoVariant::Fast());
    EXPECT_NEAR(result.ttkSingleEnemy, 7, 0.001f);
    // Six kills of 7 s and five waits of 4 s, cut to 3.2 by the tempo, make 58 s.
    EXPECT_NEAR(result.spawnerClearTime, 6 * 7 + 0.8f * 5 * 4, 0.001f);
    EXPECT_NEAR(result.survivalSeconds, 120 / (4 * 4.f), 0.001f);
    EXPECT_NEAR(result.avgGoldReward, 1.2f * 27.5f * 6, 0.001f);
    EXPECT_NEAR(result.avgEnergyReward, 1.3f * 2 * 6, 0.001f);
    EXPECT_NEAR(result.avgShardReward, 1.2f * 0.5f * 6, 0.001f);

    group.mode = SpawnerMode::CooldownAfterFullClear;
    EXPECT_NEAR(ComputeSpawner(TenDpsPlayer(), group).spawnerClearTime, 60 + 30, 0.001f);
    // A count of zero is priced as one enemy, 100 / 10 = 10 s.
    EXPECT_NEAR(ComputeSpawner(TenDpsPlayer(), Group(0, 100, 5)).spawnerClearTime, 10, 0.001f);
    // Without combos the time becomes huge but stays finite.
    EXPECT_NEAR(ComputeSpawner({}, group).ttkSingleEnemy, 100'000, 1);
}

TEST(BalanceCalculatorTest, EnergyIsSpentAtTheStationsInTurn)
{
    constexpr float Treadmill = 3.5f * 1.165f, PullUpBar = 9 * 1.165f;
    EXPECT_EQ(ComputeExpFromEnergy(24), 0);
    EXPECT_FLOAT_EQ(ComputeExpFromEnergy(29), PullUpBar);
    EXPECT_FLOAT_EQ(ComputeExpFromEnergy(60, TempoVariant::Hard()), 0.9f * (Treadmill + PullUpBar));
    EXPECT_EQ(ComputeExpFromEnergy(1e6f), ComputeExpFromEnergy(2e6f));
}

TEST(BalanceCalculatorTest, AProgressionGrowsThePlayerAndFlagsEachLocation)
{
    const SpawnerLookup lookup{{"soft", Group(1, 100, 1)}, {"tough", Group(1, 9000, 1)}, {"deadly", Group(4, 1, 50)}};
    // Neither the unknown key nor the group marked false adds time or rewards: gold is 100 + 27.5,
    // energy 53 + 2 and shards 3 + 0.5.
    const LocationDefinition locations[] = {
        {.locationKey = "easy",
         .spawners = {{"soft"}, {"unknown"}, {"deadly", false}},
         .questGoldReward = 100,
         .questEnergyReward = 53,
         .questComboShards = {{"any", 3}}},
        {.locationKey = "slow", .bossSpawnerKey = "tough"},
        {.locationKey = "wall", .spawners = {{"deadly"}}},
        {.locationKey = "on the edge", .targetClearTimeSeconds = 135},
    };
    const auto rows = AnalyzeProgression(TenDpsPlayer(), locations, lookup);

    using testing::Field;
    const auto flagged = [](const char* flag) { return Field(&ProgressionRow::flag, flag); };
    ASSERT_THAT(rows, testing::ElementsAre(flagged("EASY"), flagged("SLOW"), flagged("WALL"), flagged("")));
    EXPECT_NEAR(rows[0].clearTime, 15 + 10, 0.001f);
    EXPECT_FLOAT_EQ(rows[0].goldGained, 127.5f);
    EXPECT_FLOAT_EQ(rows[0].shardsGained, 3.5f);
    EXPECT_FLOAT_EQ(rows[0].expGainedFromTraining, ComputeExpFromEnergy(55));
    EXPECT_FLOAT_EQ(rows[0].hpAfter, 120 + rows[0].expGainedFromTraining / 10);
    EXPECT_EQ(rows[1].hpAtEntry, rows[0].hpAfter);
}

} // namespace
} // namespace Vardello::BalanceEditor
