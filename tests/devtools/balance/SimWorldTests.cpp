/*
 * Drives the simulated world directly, without a level, to check its combat, spawning, loot,
 * training, combos and report. The fixture owns the settings and the world made from them, and
 * Rebuild makes a new world when a setting is read only at construction. Tests place groups,
 * enemies and stations by hand, then either step the world or call a single rule such as
 * ResolveCombatAttacks. Expected values rest on a player with 120 health, 35 damage and 100 energy
 * at the start.
 */
#include "combat/combos/ComboNames.h"
#include "devtools/balance/BalanceSimReport.h"
#include "devtools/balance/BalanceSimSnapshot.h"
#include "devtools/balance/BalanceSimWorld.h"
#include "devtools/balance/SimCombat.h"
#include "support/EngineTest.h"

namespace Vardello::BalanceSimulator {
namespace {

using testing::HasSubstr;

/// A world whose settings can be changed at any time, but for those that it copies when it is made.
class SimWorldTest : public Testing::EngineTest {
protected:
    SimWorldTest() { Rebuild(); }

    // The old world is destroyed here along with its spawners, enemies and stations, so references
    // taken from it must not be used afterwards.
    void Rebuild() { world.emplace(cfg); }

    void Simulate(float seconds)
    {
        // An eighth of a second is exact in binary, so the steps add up without rounding error and
        // tests may compare whole seconds for equality.
        for (int step = 0; step < RoundToInt(seconds * 8); ++step)
            world->Step(0.125f);
    }

    /// A full group that never grazes and is never grazed.
    SimSpawner& AddGroup(std::string key, Vec3 position, int count, float hp = 50, float damage = 0)
    {
        SimSpawnerSettings group{
            .key = key, .pos = position, .spawnInterval = 5, .maxAlive = count, .fillOnStart = true};
        group.enemyParams.hpMax = hp;
        group.enemyParams.attackDamage = damage;
        group.enemyParams.attackRating = 1e9f;
        group.enemyParams.evasionRating = 0;
        return world->AddSpawner(group);
    }

    /// A lone enemy that is ready to fight, so far to the right of the origin.
    SimEnemy& AddEnemyAt(float x, float hp = 50, float damage = 0)
    {
        AddGroup("lone", {x, 0, 0}, 1, hp, damage);
        // A full group spawns as soon as it is added, so the last enemy in the list is the new
        // one.
        SimEnemy& enemy = world->enemies.back();
        // Moving it to its home position gives the exact distance that the tests count on, and
        // clearing the protection lets it fight from the first step.
        enemy.pos = enemy.homePos;
        enemy.spawnProtection = 0;
        return enemy;
    }

    SimTrainingStation& AddStation(const char* key = "PunchingBag", Vec3 position = {})
    {
        // The 25 is the energy that each spin costs. Each station made here lists the same two
        // stats, whatever its key.
        return world->trainingStations.emplace_back(key, position, 1, 25.f, std::vector<std::string>{"Hands", "HP"});
    }

    // Applies the results of a kill without any combat, and takes the enemy off the list, so
    // repeated calls work through a group from the front.
    void KillOne() { OnEnemyKilled(*world, world->enemies.front()); }

    BalanceSimConfig cfg;
    std::optional<BalanceSimWorld> world;
};

TEST_F(SimWorldTest, ThePlayerWalksToAGroupClearsItAndCollectsItsGold)
{
    cfg.lootPickupRadius = 10;
    AddGroup("far", {60, 0, 0}, 1, 100);
    // A negative step must change nothing, or the combat and idle seconds below would not add up
    // to exactly 30.
    world->Step(-1);
    Simulate(30);

    EXPECT_EQ(world->kills, 1);
    // Two hits of 35 leave 30 of the 100 health, so a third is needed, and its 5 surplus damage is
    // counted too.
    EXPECT_FLOAT_EQ(world->playerDamageDealt, 3 * 35);
    EXPECT_GE(world->gold, 5);
    EXPECT_EQ(world->fights.Durations().size(), 1u);
    EXPECT_EQ(world->combatSeconds + world->idleSeconds, 30);
    EXPECT_EQ(PickNextSpawner(*world), nullptr);
    // The fight began outside the engage distance.
    EXPECT_THAT(world->spawnerClearTimes.Get("far"), testing::FloatNear(3, 1));
}

TEST_F(SimWorldTest, SpawnersReplaceLossesByTheIntervalOrRefillAfterTheCooldown)
{
    // Otherwise a group that has been emptied once would count as cleared and not come back.
    cfg.treatSpawnerClearedAfterFirstEmpty = false;
    SimSpawner& spawner = AddGroup("group", {}, 4);
    // A full group saves up no spawns, however long it waits. After the three kills, 12 s at an
    // interval of 5 bring two enemies and leave 2 s on the clock, so the next is due in 3.
    spawner.Tick(*world, 60);
    for (int i = 0; i < 3; ++i)
        KillOne();
    spawner.Tick(*world, 12);
    EXPECT_EQ(spawner.Alive(), 3);
    EXPECT_FLOAT_EQ(spawner.NextSpawnIn(), 3);

    spawner.mode = SpawnerMode::CooldownAfterFullClear;
    spawner.clearCooldownSeconds = 20;
    while (!world->enemies.empty())
        KillOne();
    spawner.Tick(*world, 19);
    EXPECT_EQ(spawner.Alive(), 0);
    spawner.Tick(*world, 1);
    EXPECT_EQ(world->enemies.size(), 4u);
}

TEST_F(SimWorldTest, OnlyTheNearestFourEnemiesHitInOneStep)
{
    for (const float x : {1.5f, 1.4f, 1.3f, 1.2f, 1.1f})
        AddEnemyAt(x, 50, 10);
    ResolveCombatAttacks(*world, nullptr);
    EXPECT_EQ(world->player.hp, 80);
    // The enemies were added from the furthest to the nearest, so the front one at 1.5 is the one
    // left out and has not used its attack. The other four take 4 * 10 from 120.
    EXPECT_EQ(world->enemies.front().nextAttackIn, 0);
}

TEST_F(SimWorldTest, AFatalExchangeKillsBothOnlyWhenAttacksAreSimultaneous)
{
    for (const bool simultaneous : {true, false}) {
        cfg.resolveAttacksSimultaneously = simultaneous;
        Rebuild();
        AddEnemyAt(1, 1, 500);
        world->Step(0.1f);
        EXPECT_EQ(world->deaths, 1);
        EXPECT_EQ(world->kills, simultaneous ? 1 : 0);
    }
}

TEST_F(SimWorldTest, APotionHealsHalfOverFiveSeconds)
{
    // One blow of 90 leaves 30 health, and the long cooldown prevents a second. The potion then
    // gives back half of 120, and the huge health keeps the enemy alive throughout.
    AddEnemyAt(1, 1e6f, 90).attackCooldown = 100;
    Simulate(8);
    EXPECT_NEAR(world->player.hp, 30 + 60, 0.01f);
    EXPECT_EQ(world->player.potionCharges, 2);
}

TEST_F(SimWorldTest, TheSecondDeathInARowSpendsTheEnergyOnTrainingOnTheSpot)
{
    // With both settings off the player does not train by choice, so any training here comes from
    // the deaths.
    cfg.enableTrainingAI = false;
    cfg.chanceToTrainWhenPossible = 0;
    world->player.respawnPos = {-40, 0, 0};
    world->energy = 60;
    // The station is too far away to be reached in the time, which shows that no walk is needed.
    AddStation("PunchingBag", {500, 0, 0});
    AddEnemyAt(1, 1e6f, 500);

    Simulate(2);
    EXPECT_EQ(world->player.pos.x, -40);
    EXPECT_FALSE(world->trainingExp.HasAny());
    // The time limit ends the loop if the second death does not come.
    while (world->deaths < 2 && world->time < 60)
        Simulate(0.125f);
    Simulate(3);

    EXPECT_EQ(world->consecutiveDeaths, 0);
    // Two spins of 25 take 60 down to 10, and a third cannot be paid. The tolerance leaves room
    // for energy that comes back meanwhile.
    EXPECT_NEAR(world->energy, 10, 0.5f);
    EXPECT_GT(world->player.hpMax, 120);
    EXPECT_EQ(world->player.hp, world->player.hpMax);
}

TEST_F(SimWorldTest, DropsFollowTheTempoAndTheEnergyThrottle)
{
    cfg.tempoVariants = {{.goldRewardMultiplier = 1.5f}};
    cfg.activeTempoVariantIndex = 0;
    Rebuild();
    SimEnemy& enemy = AddEnemyAt(1, 100);
    enemy.drops.goldMin = 5;
    enemy.drops.goldMax = 2;
    KillOne();
    ASSERT_EQ(world->loots.size(), 2u);
    // A maximum below the minimum counts as the minimum: 5 * 1.5 = 7.5, rounded to 8.
    EXPECT_EQ(world->loots[0].amount, 8);

    const auto dropRate = [this](float secondsBetweenKills) {
        SimEnergyDropStream stream(0.1f, 10, 180);
        int drops = 0;
        for (int kill = 0; kill < 5000; ++kill)
            drops += stream.TestDrop(world->rng, 30, kill * secondsBetweenKills);
        return drops / 5000.f;
    };
    // The margin is over four standard deviations for 5000 independent draws at 30 percent. Kills
    // 10 s apart keep the full chance, while kills 0.75 s apart halve it.
    EXPECT_NEAR(dropRate(10), 0.3f, 0.03f);
    EXPECT_NEAR(dropRate(0.75f), 0.15f, 0.03f);
}

TEST_F(SimWorldTest, TheSafestSpawnerGoesBeforeTheNearest)
{
    AddGroup("near and deadly", {20, 0, 0}, 4, 500, 50);
    AddGroup("far and soft", {200, 0, 0}, 4, 100, 5);
    AddGroup("further", {210, 0, 0}, 4, 100, 5);
    // The two soft groups are equally strong, so between them the nearer one wins.
    EXPECT_EQ(PickNextSpawner(*world)->key, "far and soft");

    // During a streak none is safe enough for so frail a player.
    world->consecutiveDeaths = 2;
    world->player.hpMax = 1;
    // From here "further" is 90 away and "far and soft" 100, yet the latter is still picked: when
    // no group passes the safety test, distance does not decide.
    world->player.pos = {300, 0, 0};
    EXPECT_EQ(PickNextSpawner(*world)->key, "far and soft");
}

TEST_F(SimWorldTest, FastForwardStopsShortOfEnemiesAndWaitsForDrops)
{
    SimEnemy& enemy = AddEnemyAt(100);
    EXPECT_EQ(world->GetFastForwardDelta(2.5f), 2.5f);
    enemy.pos.x = enemy.detectRadius + 0.5f;
    // Half a unit short of being noticed, the jump shrinks to a fraction of a second, so one step
    // cannot carry the player past the edge.
    EXPECT_NEAR(world->GetFastForwardDelta(2.5f), 0.0823f, 0.0001f);
    world->loots.push_back(SimLoot::CurrencyGold({50, 0, 0}, 1, 0));
    EXPECT_EQ(world->GetFastForwardDelta(2.5f), 0);
}

TEST_F(SimWorldTest, ASessionIsThreePaidSpinsThatRaiseTheStats)
{
    SimTrainingStation& station = AddStation();
    station.slotSpinsSinceJackpot = 99;
    DoTrainingSession(*world, station);
    // This has to be checked before time moves on, as the later spins change the counter again.
    EXPECT_EQ(station.slotSpinsSinceJackpot, 0);

    // The other two follow by themselves, each after the one before has had its second.
    Simulate(2);
    EXPECT_FALSE(world->player.IsInTrainingSession());
    EXPECT_EQ(world->player.nextTrainingAllowedAt, 2 + 5);
    // Three spins at 25 use 75 of the 100 energy.
    EXPECT_NEAR(world->energy, 25, 0.1f);
    EXPECT_FLOAT_EQ(world->player.hpMax, 120 + world->trainingExp.HP / 2);
    EXPECT_FLOAT_EQ(world->player.baseDamage, 35 * (1 + world->trainingExp.Hands / 100));
    EXPECT_FLOAT_EQ(world->trainingPointsByStation.Get("PunchingBag"), world->trainingExp.Total());

    world->energy = 24;
    DoTrainingSession(*world, station);
    // One energy short, the session is refused and nothing is taken.
    EXPECT_EQ(world->energy, 24);

    EXPECT_EQ(SimStatXP::LevelFromExp(36.26f), 1);
    EXPECT_EQ(SimStatXP::LevelFromExp(36.28f), 2);
    EXPECT_EQ(SimStatXP::LevelFromExp(185), 4);
}

TEST_F(SimWorldTest, LongFightsSendThePlayerFurtherForDamage)
{
    AddStation("PunchingBag", {10, 0, 0});
    AddStation("PullUpBar", {110, 0, 0});
    EXPECT_EQ(PickTrainingStationForGoal(*world)->key, "PunchingBag");

    world->fights.BeginCombatIfNeeded(0);
    // A single fight of 12 s is enough to count as long.
    world->fights.EndCombatIfNeeded(12);
    EXPECT_TRUE(ShouldTrainNow(*world));
    EXPECT_EQ(PickTrainingStationForGoal(*world)->key, "PullUpBar");
    world->player.hp = 10;
    EXPECT_FALSE(ShouldTrainNow(*world));
}

TEST_F(SimWorldTest, ShardsBuyLevelsUpToSixTimesTheDamage)
{
    const auto combo = std::make_shared<Combo>();
    combo->key = ComboNames::BLUE_BEAR_STRIKE;
    SimCombos& combos = world->combos;
    combos.RegisterComboDefinition(combo);

    combos.AddComboShards(combo->key, 7);
    // Seven shards do not pay for a level. With ten more there are 17, of which 16 buy two levels
    // and 1 is left over.
    EXPECT_EQ(combos.comboDamageMultiplier, 1);
    combos.AddComboShards(combo->key, 10);
    EXPECT_FLOAT_EQ(combos.comboDamageMultiplier, 3);
    EXPECT_EQ(BalanceSimSnapshot::Of(*world, true).simComboRows.at(0), combo->key + ": L3 T1 | up 2 | sh 1");
    combos.AddComboShards(combo->key, 10'000);
    // The multiplier stops at 6 while the level still climbs to the highest of its tier.
    EXPECT_EQ(combos.comboDamageMultiplier, 6);
    EXPECT_EQ(combos.Ranked().front()->level, combo->GetMaxLevelForTier(1));
}

TEST_F(SimWorldTest, TheSeedDecidesTheRun)
{
    const auto run = [this](int seed) {
        // Each run sets the seed before Rebuild and adds its contents anew, so nothing carries
        // over from the run before.
        cfg.randomSeed = seed;
        cfg.treatSpawnerClearedAfterFirstEmpty = false;
        Rebuild();
        AddStation();
        AddGroup("group", {30, 0, 0}, 3, 100, 5);
        Simulate(120);
        return ReportText(*world);
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1), run(2));
}

TEST_F(SimWorldTest, TheReportSumsUpTheRun)
{
    EXPECT_THAT(ReportText(*world), HasSubstr("Energy delta: 0.0 (now 100.0)\n"));
    EXPECT_THAT(ReportText(*world), testing::EndsWith("Fights: 0 | avg 0.0s | med 0.0s\nSpawners cleared: 0\n"));

    world->time = 125.7f;
    world->gold = 41;
    world->energy = 97.69f;
    world->kills = 7;
    world->deaths = 1;
    world->combatSeconds = 30;
    world->idleSeconds = 90;
    world->playerDamageDealt = 1000;
    // Values that end on a half are chosen to pin the rounding: 1.25 prints as 1.3 and the total
    // of 5.25 as 5.3.
    world->trainingExp = {.Hands = 1.25f, .HP = 4};
    world->trainingPointsByStation["Treadmill"] = 1.25f;
    world->trainingPointsByStation["BenchPress"] = 4;
    world->spawnerClearTimes["slow"] = 9;
    world->spawnerClearTimes["quick"] = 2.5f;
    for (const float seconds : {2, 9, 4, 8}) {
        world->fights.BeginCombatIfNeeded(0);
        world->fights.EndCombatIfNeeded(seconds);
    }
    // Shares are taken of the 120 s that were accounted for and not of the elapsed 125.7, so 30 s
    // of combat make 25%. Damage per second uses combat time only, 1000 / 30 = 33.3. The median of
    // 2, 4, 8 and 9 is the mean of the middle two, 6.
    EXPECT_EQ(ReportText(*world), R"(=== BalanceSim Report ===
Tempo variant: base (no variant)
Elapsed: 125.7s
Gold delta: 41 (now 41)
Energy delta: -2.3 (now 97.7)
Player: HP 120/120 | DPS 33.3 | TrainingPts 5.3
Stats Lvl: Hands 1 | Legs 1 | Spin 1 | Jump 1 | HP 1
TrainExp: Hands 1.3 | Legs 0.0 | Spin 0.0 | Jump 0.0 | HP 4.0
Combo: dmg x1.00 | auto upgrades 0 | shard drops 0 | active -
Kills: 7
Deaths: 1 | 28.6/h | 0.50/spawner
Time breakdown: combat 25% | training 0% | idle 75%
Fights: 4 | avg 5.8s | med 6.0s
Spawners cleared: 2
- quick: 2.50s
- slow: 9.00s
Training points by station:
- BenchPress: 4.0
- Treadmill: 1.3
)");
    const auto summary = SummaryLines(BalanceSimSnapshot::Of(*world, false));
    // The clock cuts off the fraction, so 125.7 s shows as 02:05 and not 02:06.
    EXPECT_EQ(summary.front(), "t = 02:05 (warmup)");
    EXPECT_EQ(summary.back(), "Spawners cleared: 2 | best 2.5s | worst 9.0s");
}

} // namespace
} // namespace Vardello::BalanceSimulator
