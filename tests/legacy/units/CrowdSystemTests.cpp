#include "legacy/units/LegacyCampTest.h"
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
    Spawner& SpawnCamp(int count, Engine::Vec3 spot = {})
    {
        Spawner& camp = MakeCamp({{"punks_girl", count}}, spot);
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

TEST_F(CrowdSystemTest, EnemiesWithoutAUsableComboOrReelingFromAHitNeverAttack)
{
    Spawner& camp = SpawnCamp(3);
    const std::vector<Enemy*> enemies = Enemies(camp);
    player->Character().Motion().Warp(camp.Object().Position());
    for (int i = 0; i < 3; ++i)
        PlaceAround(*enemies[i], i, 3);
    for (const auto& combo : enemies[0]->combos)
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
