/*
 * Checks the simulator by calling its actions and comparing the player, the clock and the log with
 * numbers worked out beforehand. The fixture gives each of its tests a freshly initialised
 * simulator. Actions change the shared player and globalTime, so inside one test the later
 * expectations build on what the earlier calls left behind.
 */
#include "prototype/ActionSimulator.h"
#include "prototype/SimulatorHelper.h"
#include "support/EngineTest.h"

namespace Vardello::Prototype {
namespace {

using Stat = ActionSimulator::Stat;

class ActionSimulatorTest : public Testing::EngineTest {
protected:
    // The member sim is initialised before this body runs, although it is declared below it.
    ActionSimulatorTest() { sim.InitGame(); }

    ActionSimulator& sim = SceneObject::Create("Simulator").Add<ActionSimulator>();
};

TEST_F(ActionSimulatorTest, AFreshGameHoldsTheBuiltInLevel)
{
    ASSERT_EQ(sim.spawners.size(), 18U);
    ASSERT_EQ(sim.trainers.size(), 4U);
    EXPECT_EQ(sim.spawners[17].HP, 520);
    EXPECT_EQ(sim.spawners[17].position, Vec3(-28, 0, 0));
    EXPECT_EQ(sim.trainers[2].energyConsume, 2);
    EXPECT_EQ(sim.player.dojo.position, Vec3(1, 0, 7));
    EXPECT_EQ(sim.player.restRoom.position, Vec3(0, 0, -10));
    EXPECT_EQ(sim.player.HP, 100);
    EXPECT_FLOAT_EQ(sim.player.dojo.Cost(), 5);
    EXPECT_FLOAT_EQ(sim.trainers[0].GetUpgradeCost(), 50);
    sim.trainers[0].level = 1;
    EXPECT_FLOAT_EQ(sim.trainers[0].GetUpgradeCost(), 60);
}

TEST_F(ActionSimulatorTest, TheFirstFightAtSpawnerZeroIsWonForGold)
{
    sim.ActionFight(sim.spawners[0]);
    // The duration is 40 * 2 / (0.825 * 11) = 80 / 9.075 = 8.8154, the formula that the death test
    // below spells out.
    EXPECT_NEAR(sim.globalTime, 8.8154f, 1e-4);
    // The fight takes 8.8154 * 2.475 = 21.818 hit points and regeneration gives back 8.8154 / 60 *
    // 5 = 0.735, so 100 ends at 78.916.
    EXPECT_NEAR(sim.player.HP, 78.9164f, 1e-4);
    EXPECT_EQ(sim.player.energy, 100);
    EXPECT_NEAR(sim.player.wallet.gold, 33.3021f, 1e-4);
    EXPECT_FALSE(sim.spawners[0].enemyStats) << "the fight works on a copy";
    EXPECT_FALSE(sim.wasDead);
}

TEST_F(ActionSimulatorTest, AFightThatEndsAtZeroHitPointsIsADeath)
{
    // Damage brings the hit points to exactly 0 after the fight's regeneration.
    const float duration = 40.f * 2 / (0.825f * 11);
    // Damage less regeneration, 21.818 - 0.735 = 21.084, is just what this fight costs.
    sim.player.HP = duration * (2 * 3 * 0.5f * 0.825f) - duration / 60 * 5;
    sim.player.energy = 50;
    sim.ActionFight(sim.spawners[0]);
    EXPECT_TRUE(sim.wasDead);
    EXPECT_EQ(sim.player.wallet.gold, 0);
    EXPECT_EQ(sim.player.HP, 10);
    // Energy grows by one a minute during the fight, from 50 to 50.147, and four fifths of that is
    // 40.118. The loss of 10.03 is what the summary shows as 10.0.
    EXPECT_NEAR(sim.player.energy, (50 + duration / 60) * 0.8f, 1e-4) << "a fifth of what the fight left";
    EXPECT_EQ(sim.lastDeathSummary, "Награда не получена. Потеряно энергии: 10.0. HP установлено: 10/100.");
}

TEST(ActionSimulatorStat, LevelsFollowTheExperienceCurve)
{
    EXPECT_NEAR(Stat::expOnLvl(1), 56.07f, 1e-4);
    EXPECT_NEAR(Stat::expOnLvl(2), 61.1449f, 1e-4);
    struct Case {
        float exp;
        int level;
        float progress;
    };
    // Reaching a threshold exactly already counts as the next level: 56.06 is still level 1, while
    // 56.07 is level 2 with no progress. Progress is the experience past the level's start, 255 -
    // 254.7507 = 0.2493 for level 5, divided by what that level needs.
    for (const Case& c : {Case{0, 1, 0}, Case{56.06f, 1, 56.06f / 56.07f}, Case{56.07f, 2, 0},
                          Case{255, 5, (255 - 254.7507f) / Stat::expOnLvl(5)}}) {
        Stat stat;
        stat.AddExp(c.exp);
        EXPECT_EQ(stat.level, c.level) << c.exp;
        EXPECT_NEAR(stat.GetLevelProgress01(), c.progress, 1e-3) << c.exp;
    }
}

TEST_F(ActionSimulatorTest, TrainingDojoAndRestRoomSpendWhatTheyMust)
{
    sim.player.energy = 0;
    sim.ActionTraning(sim.trainers[0]);
    // Training takes 1 energy even from 0, and its two seconds give back 2 / 60, so the balance
    // goes below zero.
    EXPECT_NEAR(sim.player.energy, -1 + 2.f / 60, 1e-5) << "training does not need the energy";
    EXPECT_NEAR(sim.player.stats.Hands.exp, 9.5f, 1e-5);
    EXPECT_EQ(sim.globalTime, 2);

    sim.player.energy = 9;
    sim.ActionRestRoom();
    EXPECT_EQ(sim.player.energy, 9);
    EXPECT_EQ(sim.globalTime, 2) << "nothing happened, so no time passed";
    sim.ActionDojo();
    EXPECT_EQ(sim.globalTime, 2);

    // One more energy than in the refused attempt above is enough for the rest room.
    sim.player.energy = 10;
    sim.player.HP = 50;
    sim.ActionRestRoom();
    // The rest restores 20 hit points, and the two seconds it lasts add 5 a minute on top.
    EXPECT_NEAR(sim.player.HP, 70 + 2.f / 60 * 5, 1e-4);

    sim.player.wallet.gold = 5;
    sim.player.energy = 99;
    sim.ActionDojo();
    EXPECT_EQ(sim.player.energy, 100) << "the time step caps the energy";
    EXPECT_EQ(sim.player.dojo.uses, 1);
    // One use raises the cost by 15 percent, 5 * 1.15 = 5.75.
    EXPECT_NEAR(sim.player.dojo.Cost(), 5.75f, 1e-5);

    sim.player.wallet.gold = 59;
    // The first upgrade takes 50 of the 59 gold. The second finds only 9 left and must change
    // neither the level nor the wallet.
    sim.ActionUpgradeRestRoom();
    sim.ActionUpgradeRestRoom();
    EXPECT_EQ(sim.player.restRoom.level, 1);
    EXPECT_NEAR(sim.player.wallet.gold, 9, 1e-4);
}

TEST_F(ActionSimulatorTest, TheScriptedRunEndsWhereWorkedOutByHand)
{
    sim.TransactionContents();
    // Two of its fights are lost; the rest room cannot be afforded.
    EXPECT_NEAR(sim.globalTime, 158.0100f, 1e-2);
    EXPECT_NEAR(sim.player.HP, 45.4360f, 1e-2);
    EXPECT_NEAR(sim.player.wallet.gold, 40.4079f, 1e-2);
    EXPECT_NEAR(sim.player.energy, 36.0546f, 1e-2);
    EXPECT_EQ(sim.trainers[0].level, 2);
    EXPECT_EQ(sim.trainers[3].level, 1);
    EXPECT_EQ(sim.player.restRoom.level, 0);
    EXPECT_EQ(sim.player.dojo.uses, 2);
    EXPECT_TRUE(WasLogged("--- Симуляция завершена за 158.0с. Финальное состояние игрока: ---"));
    EXPECT_TRUE(WasLogged("HP: 45.4, Gold: 40.4, Energy: 36.1"));
    EXPECT_TRUE(WasLogged("Stats: Hands=5, Legs=1, Spin=2, Jump=1"));
}

TEST(SimulatorHelperTest, DistancesIgnoreHeight)
{
    // The flat differences are 3 and 4, which makes 5; the 7 of height does not count. The range
    // check below includes its limit.
    EXPECT_FLOAT_EQ(SimulatorHelper::DistanceXZ({0, 5, 0}, {3, -2, 4}), 5);
    EXPECT_TRUE(SimulatorHelper::InRangeXZ({0, 5, 0}, {3, -2, 4}, 5));
    EXPECT_FALSE(SimulatorHelper::InRangeXZ({0, 5, 0}, {3, -2, 4}, 4.99f));
}

} // namespace
} // namespace Vardello::Prototype
