/*
 * Drives real camp enemies and the player through their states and checks what moves them from one
 * to the next. Each test spawns a camp, then warps a character, holds the stick or deals damage,
 * and runs frames until the expected state appears. The camp, the loot system and the player's
 * target list are watched as well, because a death has to update all three. Time limits on the
 * waits are part of what is tested.
 */
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "engine/input/Inputs.h"
#include "engine/physics/Collider.h"
#include "legacy/units/LegacyCampTest.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/EnemyDeathState.h"
#include "legacy/units/states/EnemyReturnToSpawnerState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/PatrolIdleState.h"
#include "legacy/units/states/PatrolMoveState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/LootSpawnSystem.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using namespace States;
using namespace States::StateVariants;
using Spawners::Spawner;
using States::StateMachineExtensions::StateIs;
using Units::Enemy;

// Off the origin, so a distance measured from the world's centre instead of the camp's gives a
// different result.
constexpr Engine::Vec3 CampSpot{5, 0, 5};

class CampStatesTest : public LegacyCampTest {
protected:
    /// A camp of one or more girls at the spot, spawned.
    Enemy& SpawnGirl(Spawner*& camp, int count = 1)
    {
        camp = &MakeCamp({{"punks_girl", count}}, CampSpot);
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return camp->AliveEnemiesCount() == count; }, 5));
        return *Enemies(*camp).front();
    }
    // Either state counts as rest, because an enemy goes on from idle to patrol idle by itself.
    static bool Resting(const Units::Unit& unit)
    {
        return StateIs(unit, UnitStates::Idle()) || StateIs(unit, UnitStates::PatrolIdle());
    }
};

TEST_F(CampStatesTest, ACampEnemyRestsAndPatrolsItsCampUntilThePlayerComesNear)
{
    Spawner* camp = nullptr;
    Enemy& enemy = SpawnGirl(camp);
    ASSERT_TRUE(RunUntil([&] { return StateIs(enemy, UnitStates::PatrolIdle()); }, 2));
    // The longest rest is 6 seconds, and the extra 0.1 leaves room for a few frames.
    ASSERT_TRUE(RunUntil([&] { return StateIs(enemy, UnitStates::PatrolMove()); }, 6.1f)) << "after 4 to 6 s";
    // Copied while the patrol runs, because it is compared with the enemy's position after that
    // state has ended.
    const Engine::Vec3 goal = UnitStates::PatrolMove().DataOf(enemy)->TargetPosition;
    EXPECT_GE(Engine::Distance(goal, enemy.Position()), PatrolMoveState::MIN_PATROL_DISTANCE);
    EXPECT_LE(Engine::Length(Engine::Flat(goal - CampSpot)), camp->SpawnRadius());
    ASSERT_TRUE(RunUntil([&] { return StateIs(enemy, UnitStates::PatrolIdle()); }, 10));
    EXPECT_LT(Engine::Length(Engine::Flat(enemy.Position() - goal)), 0.6f);

    player->Character().Motion().Warp(enemy.Position() + Engine::Vec3(1.5f, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return StateIs(enemy, UnitStates::CombatEnemy()); }, 2)) << "a target ends the patrol";
}

TEST_F(CampStatesTest, ThePlayerStaysAtRestWhileHeWalksEvenWithATarget)
{
    Spawner* camp = nullptr;
    Enemy& enemy = SpawnGirl(camp);
    player->Character().Motion().Warp(enemy.Position() + Engine::Vec3(1.5f, 0, 0));
    // The stick is pushed before the target is found, so the player is walking at the moment he
    // could enter combat.
    Engine::Inputs::SetOnScreenStick({0, 1});
    ASSERT_TRUE(RunUntil([&] { return player->HasActiveTarget(); }, 2));
    // Gives the state machine a few frames in which a wrong change to combat would show.
    Step(3);
    EXPECT_TRUE(StateIs(*player, UnitStates::Idle()));
    Engine::Inputs::SetOnScreenStick({0, 0});
    ASSERT_TRUE(RunUntil([&] { return StateIs(*player, UnitStates::Combat()); }, 1));
}

TEST_F(CampStatesTest, AStrayWalksBackToItsCampAndRests)
{
    Spawner* camp = nullptr;
    Enemy& enemy = SpawnGirl(camp);
    ASSERT_TRUE(RunUntil([&] { return Resting(enemy); }, 2));
    // 11 units from the camp's centre is far enough for the enemy to count as a stray.
    enemy.Character().Motion().Warp(CampSpot + Engine::Vec3(0, 0, 11));
    ASSERT_TRUE(RunUntil([&] { return StateIs(enemy, UnitStates::EnemyReturnToSpawner()); }, 1));
    ASSERT_TRUE(RunUntil([&] { return Resting(enemy); }, 10));
    // The enemy need not reach the centre: it may rest once it is back about the fight radius,
    // with 1.5 units allowed on top.
    EXPECT_LE(Engine::Length(Engine::Flat(enemy.Position() - CampSpot)), camp->FightRadius() + 1.5f);
}

TEST_F(CampStatesTest, AKilledEnemyLeavesItsCampDropsItsLootOnceAndGoesBackToThePool)
{
    auto& loot = Engine::SceneObject::Create("Loot").Add<Systems::Loot::LootSpawnSystem>();
    // No pickup comes out during the test: the requests stay to be counted.
    loot.spawnDelay = 1000;
    Spawner* camp = nullptr;
    Enemy& enemy = SpawnGirl(camp, 2);
    // Setting the key after the spawn is early enough, as the drop is requested at the death.
    camp->dropKey = "camp_loot";
    Engine::Character& body = enemy.Character();
    // Added by hand, so that the empty candidate list below proves that the death removed it.
    player->Character().Combat().Targets().AddCandidate(body.Object());

    enemy.ApplyDamage(enemy.Health() + 1, 1, Units::Parameters::AttackTypes::Melee, player, {0, 0, 1}, true);
    ASSERT_TRUE(StateIs(enemy, UnitStates::EnemyDeath()));
    // The camp's count falls at the moment of death, while the body stays in the scene for about 3
    // seconds more.
    EXPECT_EQ(camp->AliveEnemiesCount(), 1);
    EXPECT_EQ(loot.PendingCount(), 2) << "one pickup for each known reward of the drop";
    EXPECT_TRUE(body.IsDead()) << "also without a ragdoll";
    EXPECT_FALSE(body.GetCollider()->IsEnabled());
    EXPECT_TRUE(player->Character().Combat().Targets().Candidates().empty());

    // 2.9 seconds and then 0.2 more bracket the body's removal at about 3. The count of 2 in
    // between shows that lying dead requests no second drop.
    RunFor(2.9f);
    EXPECT_TRUE(enemy.Object().IsActiveInHierarchy());
    EXPECT_EQ(loot.PendingCount(), 2);
    RunFor(0.2f);
    EXPECT_FALSE(enemy.Object().IsActiveInHierarchy()) << "back in the pool";

    camp->ResetByCheat();
    ASSERT_TRUE(RunUntil([&] { return camp->AliveEnemiesCount() == 2; }, 5));
    // The reference to the enemy is still good because its object was deactivated and not
    // destroyed. Reuse must undo what death did to the collider and the dead flag.
    ASSERT_TRUE(enemy.Object().IsActiveInHierarchy()) << "the pool gives the same body out again";
    EXPECT_TRUE(body.GetCollider()->IsEnabled());
    EXPECT_FALSE(body.IsDead());
}

TEST_F(CampStatesTest, AnEnemyKilledByATickIsNoLongerATarget)
{
    Spawner* camp = nullptr;
    SpawnGirl(camp, 2);
    // Taken before the kill, so the dead enemy can still be reached after it has left the camp.
    const std::vector<Enemy*> enemies = Enemies(*camp);
    player->Character().Motion().Warp(enemies[0]->Position() + Engine::Vec3(0.5f, 0, 0));
    Engine::CombatTargets& targets = player->Character().Combat().Targets();
    for (Enemy* enemy : enemies)
        targets.AddCandidate(enemy->Object());
    targets.SelectClosest();
    // The rest proves something only if the enemy about to die is the current target.
    ASSERT_EQ(targets.Primary(), &enemies[0]->Object());

    // Tick damage is a separate way to die from ApplyDamage, and it too must end in the death
    // state and rule the enemy out as a target.
    enemies[0]->ApplyTickDamage(enemies[0]->Health() + 1, Units::Parameters::AttackTypes::Unknown);
    ASSERT_TRUE(StateIs(*enemies[0], UnitStates::EnemyDeath()));
    targets.SelectClosest();
    EXPECT_EQ(targets.Primary(), &enemies[1]->Object());
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
