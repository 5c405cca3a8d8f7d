/*
 * Exercises enemy behaviour in a running level: noticing, chasing, striking, going home,
 * wandering, being pushed, dying, returning from the pool and dropping loot. Most of it is seen
 * through the state machine: a test warps the player or applies a force, advances simulated time
 * and checks which states the enemy went through and where it stands. Several waits sit just
 * before and just after a limit, so changing a duration in the game moves these checks as well.
 */
#include "UnitsTest.h"

#include "economy/loot/LootKinds.h"

namespace Vardello {
namespace {

using ::testing::ElementsAre;

class EnemyTest : public UnitsTest {
protected:
    /// The states that the unit goes through until it is in the given one.
    std::vector<std::string> StatesUntil(const Unit& unit, const States::IFsmStateBase<Unit>& last, float seconds = 10)
    {
        std::vector<std::string> names;
        EXPECT_TRUE(RunUntil(
            [&] {
                if (names.empty() || names.back() != unit.StateName())
                    names.emplace_back(unit.StateName());
                return unit.StateIs(last);
            },
            seconds));
        return names;
    }
};

TEST_F(EnemyTest, NoticesChasesAndStrikesThePlayer)
{
    LaunchArena();
    auto& enemy = Spawn("enemy_punk", {0, 0, 12}, R"({"damage": 12, "cooldown": 5})");
    RunFor(0.5f);
    EXPECT_TRUE(enemy.StateIs(UnitStates::PatrolIdle));

    Player().WarpTo({0, 0, 4.5f});
    EXPECT_THAT(StatesUntil(enemy, UnitStates::Attack),
                ElementsAre("Patrol Idle", "ALERT", "Chase", "PRE_ATTACK", "Attack"));
    EXPECT_NEAR(enemy.GroundDistanceTo(Player().Position()), 3, 0.5f);

    // Used purely as a wait: being back in PreAttack means the first attack is over, and its 12
    // damage has left 88.
    StatesUntil(enemy, UnitStates::PreAttack);
    EXPECT_NEAR(Player().Hp(), 88, 1e-3);

    // The list starts with PRE_ATTACK because the enemy is still in it when the player jumps out
    // of reach.
    Player().WarpTo({0, 0, -10});
    EXPECT_THAT(StatesUntil(enemy, UnitStates::PatrolIdle), ElementsAre("PRE_ATTACK", "Chase", "Patrol Idle"));
}

TEST_F(EnemyTest, AGroupDraggedOffItsLeashAllGetsHome)
{
    // The player is within the detection radius of 30, but reaching him takes the group more than
    // 8 m from its spawner, so the leash calls it back. The long patrol interval keeps the enemies
    // idle once home; wandering off would spoil the check that all are idle together.
    LaunchWith(R"({"spawners": [{"key": "test_spawner_1", "unit": "enemy_punk", "position": [0, 0, 20], "maxAlive": 4,
                   "fillOnStart": true, "params": {"leash": 8, "detectRadius": 30, "patrolInterval": 60}}]})");
    const auto all = [](const States::IFsmStateBase<Unit>& state) {
        return std::ranges::all_of(Enemies(), [&](const Unit* enemy) { return enemy->StateIs(state); });
    };
    ASSERT_TRUE(RunUntil([&] { return all(UnitStates::ReturnToSpawner); }));
    // From here the player is 55 m from the spawner, beyond detection, so the group is not drawn
    // out again.
    Player().WarpTo({0, 0, -35});
    ASSERT_TRUE(RunUntil([&] { return all(UnitStates::PatrolIdle); }, 6));
    for (const EnemyController* enemy : Enemies())
        EXPECT_LT(enemy->GroundDistanceTo({0, 0, 20}), 5);
}

TEST_F(EnemyTest, WandersInsideItsAreaAndRestsInBetween)
{
    LaunchWith(R"({"spawners": [{"key": "test_spawner_1", "unit": "enemy_girl", "position": [0, 0, 25], "radius": 7,
                   "maxAlive": 1, "params": {"patrolInterval": 0.5}}]})");
    EnemyController& enemy = *Enemies().at(0);
    const Vec3 start = enemy.Object().Position();
    StatesUntil(enemy, UnitStates::PatrolMove);
    EXPECT_THAT(StatesUntil(enemy, UnitStates::PatrolIdle), ElementsAre("Patrol Move", "Patrol Idle"));
    EXPECT_GT(enemy.GroundDistanceTo(start), 0.9f);
    EXPECT_LE(enemy.GroundDistanceTo({0, 0, 25}), 7);
}

TEST_F(EnemyTest, AForcedTargetIsHuntedFromAnyDistance)
{
    LaunchArena();
    Unit& farNode = Instantiate("quest_step_hold_zone_node", {-30, 0, 3}).Get<Unit>();
    Unit& nearNode = Instantiate("quest_step_hold_zone_node", {20, 0, 3}).Get<Unit>();
    Step();

    // The radius of 1 is far less than the 35 m between them, so the forced target has to bypass
    // the distance check.
    EXPECT_EQ(Spawn("enemy_punk", {0, 0, 35}, R"({"target": "player"})").TryGetCurrentTarget(1), &Player());
    Spawn("enemy_punk", {0, 0, 3}, R"({"target": "quest_step_hold_zone_node"})");
    // Both nodes match the target key. The enemy stands about 20 m from one and 30 m from the
    // other and must pick the nearer.
    EXPECT_TRUE(RunUntil([&] { return nearNode.Hp() < 100; }));
    EXPECT_EQ(farNode.Hp(), 100);
}

TEST_F(EnemyTest, AKnockbackSlidesStaggersAndYieldsOnlyToForce)
{
    LaunchArena();
    auto& enemy = Spawn("enemy_punk", {0, 0, 20});
    enemy.ApplyKnockback({0, 0, 19}, 2, 0.2f);
    // An ordinary state change is refused during a knockback, as the checks below show: no chase
    // ever starts.
    enemy.ChangeState(UnitStates::Chase, {.target = Player()});

    // The slide takes 0.2 s, but the stagger after it holds the enemy until some point between
    // 0.65 and 0.75 s.
    RunFor(0.65f);
    EXPECT_TRUE(enemy.IsInKnockback());
    RunFor(0.1f);
    EXPECT_TRUE(enemy.StateIs(UnitStates::PatrolIdle));
    // Pushed from z 19, it moves 2 m straight away from there: 20 + 2 = 22.
    EXPECT_NEAR(enemy.Object().Position().z, 22, 0.02f);
}

TEST_F(EnemyTest, AKnockdownReplacesAKnockbackAndKeepsTheEnemyOutOfReach)
{
    LaunchArena();
    auto& enemy = Spawn("enemy_punk", {0, 0, 5});
    enemy.ApplyKnockback({}, 5, 1);
    enemy.ApplyKnockdown({.duration = 3});
    // Neither push may move the enemy: the knockdown cancels the first, and the second is ignored
    // while it lies down. Hence z is still 5 below.
    enemy.ApplyKnockback({}, 5, 1);

    RunFor(2.9f);
    EXPECT_TRUE(enemy.StateIs(UnitStates::Knockdown));
    EXPECT_EQ(Player().FindClosestEnemy(15), nullptr);
    EXPECT_NEAR(enemy.Object().Position().z, 5, 0.02f);
    RunFor(0.2f);
    EXPECT_EQ(Player().FindClosestEnemy(15), &enemy);
}

TEST_F(EnemyTest, DiesAwayFromTheBlowAndComesBackFromThePoolAsNew)
{
    LaunchArena();
    std::vector<std::string> registry;
    UnitCache::Instance().OnRegister.Subscribe(scope, [&] { registry.push_back("in"); });
    UnitCache::Instance().OnUnregister.Subscribe(scope, [&] { registry.push_back("out"); });

    auto& enemy = Spawn("enemy_punk", {0, 0, 20}, R"({"hp": 70})");
    // The lock and the counter are left set on purpose, to see whether they survive into the next
    // life.
    enemy.LockMovement("test");
    enemy.IncrementQuestTargetCounter();
    enemy.TakeDamage(&Player(), nullptr, 500);
    RunFor(0.9f);
    // Thrown at 6 m/s for the 0.44 s that it is in the air.
    EXPECT_NEAR(enemy.Object().Position().z, 22.67f, 0.15f);
    ASSERT_TRUE(RunUntil([&] { return !enemy.Object().IsActiveSelf(); }, 0.8f));

    // Getting the same address back shows that the object was reused, which also keeps the
    // reference valid.
    ASSERT_EQ(&Spawn("enemy_punk", {0, 0, 6}, R"({"hp": 30})"), &enemy);
    EXPECT_EQ(enemy.hpMax.Value(), 30);
    EXPECT_TRUE(enemy.CanBeTargeted());
    EXPECT_EQ(enemy.QuestTargetCounter(), 0);
    EXPECT_THAT(registry, ElementsAre("in", "out", "in"));
    // It starts 6 m away and strikes from about 3, so a movement lock left from its first life
    // would stop it from ever landing a blow.
    EXPECT_TRUE(RunUntil([] { return Player().Hp() < 100; }));
}

TEST_F(EnemyTest, OneKilledBeforeItsFirstFrameStaysOutOfTheRegistryWhoseEventsSurviveAClearing)
{
    LaunchArena();
    UnitCache::Instance().OnRegister.Subscribe(scope, [] { ADD_FAILURE(); });
    // Drops the failing handler above; the one subscribed afterwards must still be called.
    UnitCache::Instance().ClearEvents();
    int registrations = 0;
    UnitCache::Instance().OnRegister.Subscribe(scope, [&] { ++registrations; });

    Kill(Spawn("enemy_punk", {0, 0, 20}));
    Step(2);
    EXPECT_EQ(registrations, 1);
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(EnemyTest, DropSettingsDecideTheLoot)
{
    // Out-of-range settings on purpose. The empty energy range falls back to 1 to 3, a gold
    // maximum below the minimum yields the minimum of 10, and a chance of 250 acts as certainty.
    EnemyDrops drops{.energyLootMin = 0, .energyLootMax = 0, .goldMin = 10, .goldMax = 3, .statDropTypes = {}};
    drops.dropStatsOnDeath = drops.dropGemsOnDeath = drops.dropComboShardsOnDeath = true;
    drops.statDropChance = 250;
    drops.statDropTypes = {Stats::MainStatType::Spin};
    drops.gemsDropChance = 50;
    drops.gemsDropMin = 2;

    std::set<double> energyAmounts;
    int gemDrops = 0;
    for (int roll = 0; roll < 200; ++roll) {
        const Loot::LootList loot = drops.Sanitised().Roll();
        energyAmounts.insert(FindLoot<Loot::EnergyLoot>(loot)->amount);
        gemDrops += FindLoot<Loot::GemsLoot>(loot) != nullptr;
        ASSERT_EQ(FindLoot<Loot::CurrencyLoot>(loot)->amount, 10);
        ASSERT_EQ(FindLoot<Loot::StatLoot>(loot)->statType, Stats::MainStatType::Spin);
        ASSERT_EQ(FindLoot<Loot::ShardsLoot>(loot), nullptr) << "no combo is named";
    }
    EXPECT_THAT(energyAmounts, ElementsAre(1, 2, 3));
    EXPECT_NEAR(gemDrops, 100, 25);

    std::size_t charges = 0;
    for (int roll = 0; roll < 200; ++roll)
        charges += RollPotionCharges(*Content::LoadUnitData()->GetByKey("BOSS_3")).size();
    // 260 charges in 200 rolls are 1.3 per kill on average.
    EXPECT_NEAR(charges, 260, 25);
}

TEST_F(EnemyTest, AStateMayLeaveWhileBeingEnteredAndIsFoundByItsExactName)
{
    LaunchArena();
    auto& enemy = Spawn("enemy_punk", {0, 0, 20});
    // No target is given, so the alert state hands over to idle while it is being entered, and
    // ChangeState returns with the enemy already there.
    enemy.ChangeState(*UnitStates::TryGetState<States::StateVariants::AlertStateData>("ALERT"));
    EXPECT_EQ(enemy.StateName(), "Patrol Idle");

    ExpectError("State with name Alert not exist");
    EXPECT_EQ(UnitStates::TryGetState("Alert"), nullptr);
}

TEST_F(EnemyTest, EveryKindOfEnemyCanHurtThePlayer)
{
    LaunchArena();
    for (const auto& kind : Content::LoadUnitData()->entries) {
        if (kind->type != Units::UnitTypes::Enemy || kind->key == "crate")
            continue;
        // Restored for each kind, or damage done by the previous one would pass the check for the
        // next.
        Player().SetHp(100);
        auto& enemy = Spawn(kind->key, Player().Position() + Vec3(0, 0, 2.5f), "{}");
        EXPECT_TRUE(RunUntil([] { return Player().Hp() < 100; }, 8)) << kind->key;
        // Removed at once and not left to die, so that it cannot hurt the player during the next
        // round. Unregistering comes first because the reference is dead after DestroyNow.
        UnitCache::Unregister(enemy);
        enemy.Object().DestroyNow();
    }
}

} // namespace
} // namespace Vardello
