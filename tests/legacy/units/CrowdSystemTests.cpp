#include "legacy/units/LegacyCampTest.h"
#include "legacy/units/spawners/SpawnerCamp.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/states/WaitHitState.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/UnitCrowdMember.h"

#include <algorithm>

namespace Content::Scripts::DataModels::Testing {
namespace {

using Crowd::CrowdSystem;
using Spawners::Spawner;
using States::UnitStates;
using Units::Enemy;

class CrowdSystemTest : public LegacyCampTest {
protected:
    CrowdSystemTest() : crowd(Engine::SceneObject::Create("Crowd").Add<CrowdSystem>()) {}

    /// A camp of punks around the spot, all spawned; the player stays far until the test brings him in.
    Spawner& SpawnCamp(int count, Engine::Vec3 spot = {}, std::string guid = "camp")
    {
        Spawner& camp = MakeCamp({{"punks_girl", count}}, spot, Spawners::SpawnerResetTypes::AllDead, std::move(guid));
        camp.fightRadius = 15;
        camp.maxAttackers = 2;
        EXPECT_TRUE(RunUntil([&] { return camp.AliveEnemiesCount() == count; }, 5));
        return camp;
    }
    /// Places the enemy at the distance from the player's spot, along its own line, and keeps it there.
    void PlaceAround(Enemy& enemy, int index, float distance) const
    {
        const float angle = static_cast<float>(index) * 1.3f;
        enemy.Character().Motion().Warp(player->Position() +
                                        Engine::Vec3(std::sin(angle) * distance, 0, std::cos(angle) * distance));
        enemy.Character().Motion().Stop(false);
    }
    static std::vector<Units::Unit*> Attackers()
    {
        std::vector<Units::Unit*> attackers;
        for (const auto& attacker : CrowdSystem::CurrentAttackers())
            attackers.push_back(attacker);
        return attackers;
    }

    CrowdSystem& crowd;
};

TEST_F(CrowdSystemTest, TheHealthiestOfTheCampAttackUpToItsNumberAndTheListStaysWhenThePlayerLeaves)
{
    Spawner& camp = SpawnCamp(4);
    const std::vector<Enemy*> enemies = Enemies(camp);
    player->Character().Motion().Warp(camp.Object().Position());
    for (int i = 0; i < 4; ++i)
        PlaceAround(*enemies[i], i, 3);
    // Two whole, one at half health and one badly hurt.
    enemies[0]->SetHealth(enemies[0]->MaxHealth() * 0.15);
    enemies[2]->SetHealth(enemies[2]->MaxHealth() * 0.5);
    ASSERT_TRUE(RunUntil([] { return !CrowdSystem::CurrentAttackers().empty(); }, 1));

    auto attackers = Attackers();
    std::ranges::sort(attackers);
    std::vector<Units::Unit*> healthiest{enemies[1], enemies[3]};
    std::ranges::sort(healthiest);
    EXPECT_EQ(attackers, healthiest);
    EXPECT_EQ(crowd.MaxAttackers(), 2);
    EXPECT_TRUE(CrowdSystem::IsCurrentAttacker(*enemies[1]));
    EXPECT_GT(enemies[1]->CrowdPriority, enemies[2]->CrowdPriority);
    EXPECT_GT(enemies[1]->LastAttackerTime, 0);

    // Out of the camp: nothing is ranked, and the last choice holds.
    player->Character().Motion().Warp({-15, 0, -15});
    Step(2);
    const auto chosen = Attackers();
    for (Enemy* enemy : enemies)
        enemy->SetHealth(enemy->MaxHealth());
    enemies[1]->SetHealth(1);
    RunFor(0.5f);
    EXPECT_EQ(Attackers(), chosen);
    ASSERT_TRUE(CrowdSystem::IsCurrentAttacker(*enemies[1]));
    CrowdSystem::RemoveAttacker(*enemies[1]);
    EXPECT_FALSE(CrowdSystem::IsCurrentAttacker(*enemies[1]));
    EXPECT_EQ(Attackers().size(), 1u);
}

// Badly hurt enemies fall short of the least threshold; when the whole camp is so hurt, the best ranked of them
// still takes the turn, alone, rather than all of them circling the player for good.
TEST_F(CrowdSystemTest, ACampWhoseEnemiesAreAllBadlyHurtStillSendsItsBestOneIn)
{
    Spawner& camp = SpawnCamp(3);
    const std::vector<Enemy*> enemies = Enemies(camp);
    player->Character().Motion().Warp(camp.Object().Position());
    for (int i = 0; i < 3; ++i) {
        PlaceAround(*enemies[i], i, 3);
        enemies[i]->SetHealth(enemies[i]->MaxHealth() * 0.1);
    }
    enemies[1]->SetHealth(enemies[1]->MaxHealth() * 0.19);
    ASSERT_TRUE(RunUntil([] { return !CrowdSystem::CurrentAttackers().empty(); }, 1));
    EXPECT_EQ(Attackers(), std::vector<Units::Unit*>{enemies[1]});
    EXPECT_LT(enemies[1]->CrowdPriority, crowd.CalculateAttackThreshold(crowd.CalculateAveragePriority(), 0));
}

TEST_F(CrowdSystemTest, EnemiesWithoutAUsableComboOrReelingFromAHitNeverAttack)
{
    Spawner& camp = SpawnCamp(3);
    const std::vector<Enemy*> enemies = Enemies(camp);
    player->Character().Motion().Warp(camp.Object().Position());
    for (int i = 0; i < 3; ++i)
        PlaceAround(*enemies[i], i, 3);
    for (const auto& combo : enemies[0]->ComboOwner().Combos())
        combo->ForceCooldown();
    // A hit keeps them reeling frame after frame.
    for (int frame = 0; frame < 3; ++frame) {
        Force(*enemies[1], UnitStates::WaitHit());
        Force(*enemies[2], UnitStates::Reaction());
        Step();
    }
    EXPECT_TRUE(Attackers().empty());
    EXPECT_FLOAT_EQ(enemies[0]->CrowdPriority, 0);
}

TEST_F(CrowdSystemTest, ABigCampIsRankedTwentyAFrameAndChosenAtTheEndOfThePass)
{
    Spawner& camp = SpawnCamp(45);
    player->Character().Motion().Warp(camp.Object().Position());
    const std::vector<Enemy*> enemies = Enemies(camp);
    for (int i = 0; i < 45; ++i)
        PlaceAround(*enemies[i], i, 2.5f + static_cast<float>(i % 5) * 0.3f);
    // Wait for the start of a pass with the player in the camp.
    ASSERT_TRUE(RunUntil([&] { return player->Spawner == &camp && crowd.CurrentProcessingIndex() == 0; }, 1));
    CrowdSystem::CurrentAttackers().clear();
    Step();
    EXPECT_EQ(crowd.CurrentProcessingIndex(), 20);
    Step();
    EXPECT_EQ(crowd.CurrentProcessingIndex(), 40);
    EXPECT_TRUE(Attackers().empty()) << "no choice before the pass ends";
    Step();
    EXPECT_EQ(crowd.CurrentProcessingIndex(), 0);
    EXPECT_FALSE(Attackers().empty());
    EXPECT_LE(Attackers().size(), 2u);
}

/// The orders in which a player moves between camps: each time the crowd of the camp he stands in picks its own
/// attackers again within a few frames, whatever attackers an earlier camp left in the list, and whether they died and
/// came back from the pool as new enemies meanwhile.
TEST_F(CrowdSystemTest, AttackersLeftInAnotherCampOrKilledAndPooledNeverKeepACampFromAttacking)
{
    Spawner& campA = SpawnCamp(3, {-10, 0, 0}, "camp_a");
    Spawner& campB = SpawnCamp(3, {10, 0, 0}, "camp_b");
    for (Spawner* camp : {&campA, &campB})
        camp->fightRadius = 6;
    const Engine::Vec3 home{-15, 0, -15};
    const auto enterCamp = [&](Spawner& camp) {
        player->Character().Motion().Warp(camp.Object().Position());
        const std::vector<Enemy*> enemies = Enemies(camp);
        for (int i = 0; i < static_cast<int>(enemies.size()); ++i)
            PlaceAround(*enemies[i], i, 3);
    };
    // At least one attacker, and only living ones of the camp: the crowd has chosen for this camp.
    const auto attackersOf = [&](const Spawner& camp) {
        return RunUntil(
            [&] {
                const auto attackers = Attackers();
                return !attackers.empty() && std::ranges::all_of(attackers, [&](const Units::Unit* unit) {
                    return unit && unit->Spawner == &camp && !unit->IsDead();
                });
            },
            0.5f);
    };
    const auto kill = [](Units::Unit& unit) {
        unit.ApplyTickDamage(unit.Health() + 1, Units::Parameters::AttackTypes::Unknown);
    };

    enterCamp(campA);
    ASSERT_TRUE(attackersOf(campA));
    const std::vector<Units::Unit*> leftInA = Attackers();

    // Straight to camp B, with one of A's attackers on his heels inside the inner ring.
    enterCamp(campB);
    leftInA.front()->Character().Motion().Warp(player->Position() + Engine::Vec3(0.5f, 0, 0));
    EXPECT_TRUE(attackersOf(campB)) << "A's attackers left in the list hold none of B's places";

    // B's attackers fall, then the whole camp: the list keeps the dead, as no pass runs without a living enemy.
    for (Units::Unit* attacker : Attackers())
        kill(*attacker);
    EXPECT_TRUE(attackersOf(campB)) << "a survivor takes over";
    for (Enemy* enemy : Enemies(campB))
        kill(*enemy);
    ASSERT_TRUE(RunUntil([&] { return campB.Camp().RefreshPending(); }, 5));
    const std::vector<Units::Unit*> dead = Attackers();
    ASSERT_FALSE(dead.empty());

    // Home while B refills from the pool: the dead attackers come back as new enemies, still in the list.
    player->Character().Motion().Warp(home);
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::all_of(dead, [](const Units::Unit* unit) { return !unit->Object().IsActiveSelf(); });
    })) << "the bodies go back to the pool";
    campB.ResetByCheat();
    ASSERT_TRUE(RunUntil([&] { return campB.AliveEnemiesCount() == 3; }, 5));
    const std::vector<Enemy*> refilled = Enemies(campB);
    EXPECT_TRUE(std::ranges::any_of(dead, [&](Units::Unit* unit) {
        return std::ranges::find(refilled, unit) != refilled.end();
    })) << "the pool gave a dead attacker back";
    enterCamp(campB);
    EXPECT_TRUE(attackersOf(campB)) << "enemies back from the pool attack again";

    // Home again, and back to A, whose enemies walked back to their camp meanwhile.
    player->Character().Motion().Warp(home);
    RunFor(3);
    enterCamp(campA);
    EXPECT_TRUE(attackersOf(campA));
}

TEST_F(CrowdSystemTest, ThresholdsAskMoreOfCloseAttackersToStayAndOfFarOnesToJoin)
{
    const struct {
        float average, distance, returnThreshold, attackThreshold;
    } cases[] = {
        // a = clamp(avg / 2, 0.1, 0.3); return = a (1 + 0.4 (1 - d / 7)). b = clamp(0.9 avg, 0.3, 0.6); attack = b
        // (0.8 + 0.3 d / 7).
        {0.0f, 0, 0.14f, 0.24f},
        {0.5f, 3.5f, 0.25f * 1.2f, 0.45f * 0.95f},
        {1.0f, 7, 0.3f, 0.6f * 1.1f},
        {1.0f, 20, 0.3f, 0.6f * 1.1f},
    };
    Step();
    for (const auto& each : cases) {
        EXPECT_NEAR(crowd.CalculateReturnThreshold(each.average, each.distance), each.returnThreshold, 1e-5f);
        EXPECT_NEAR(crowd.CalculateAttackThreshold(each.average, each.distance), each.attackThreshold, 1e-5f);
    }
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
