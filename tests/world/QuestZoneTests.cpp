/*
 * Runs hold and survival zones through whole attempts: the gong starts a preparation, then the
 * main time, while waves of enemies appear and the nodes or the player must last. Define() and
 * Level() share the keys "ring" and "gong", which tie the quest step to the zone and activator of
 * the level. BeginAttempt() stops about 0.1 seconds into the main time, and later waits count from
 * there. The last two tests stand apart: one checks geometry alone, the other plays the workshop
 * level.
 */
#include "combat/units/ZoneHoldNodeUnit.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/game/WorldTest.h"
#include "world/npc/Npc.h"
#include "world/quests/zones/QuestStepHoldZone.h"

namespace Testing {
namespace {

using namespace Quests::Zones;

class QuestZoneTest : public WorldTest {
protected:
    void Define(std::string_view action)
    {
        DefineQuest(QuestA, {fmt::format(R"("goal": 8, "action": {{"zone": "ring", {}}},
            "timer": {{"seconds": 4, "prepare": 1, "onEnd": "SuccessOnTimeout", "activator": "gong"}})",
                                         action)});
    }
    /// A zone around the origin, whose waves do nothing of their own accord.
    static std::string Level(std::string_view list, std::string_view members)
    {
        // An enemy that notices almost nothing and hardly patrols stays where it appeared, so
        // counts and positions change by the test's hand.
        const char* idle = R"("unit": "enemy_punk", "params": {"detectRadius": 0.1, "patrolInterval": 99})";
        // The first wave brings one enemy and the second two, so three are there once both have
        // come.
        return fmt::format(R"({{"activators": [{{"key": "gong", "position": [0, 0, 1.5]}}],
            "{0}": [{{"key": "ring", "position": [0, 0, 0], "radius": 4, "spawnBuffer": 2, {1}, "waves": [
                {{"interval": 9, "enemies": [{{{2}}}]}}, {{"interval": 2, "enemies": [{{"count": 2, {2}}}]}}]}}]}})",
                           list, members, idle);
    }
    static std::string HoldLevel()
    {
        return Level("holdZones", fmt::format(R"("nodes": [{{"position": [2, 0, 0], "when": "AtActivatorStart"}},
            {{"position": [-2, 0, 0], "weight": 3, "when": "AtQuestStart", "quest": "{}"}}])",
                                              QuestA));
    }
    static QuestStepZone& Zone() { return *QuestZonesCache::Instance().Get("ring"); }
    static QuestStepHoldZone& Hold() { return dynamic_cast<QuestStepHoldZone&>(Zone()); }

    /// Rings the gong, and runs until the main timer has started.
    void BeginAttempt()
    {
        MovePlayer(0, 0);
        ASSERT_TRUE(Interact());
        // Still within the 1 second of preparation: the zone is active, but no enemy has come.
        RunFor(0.9f);
        EXPECT_TRUE(Zone().IsActive());
        EXPECT_TRUE(Enemies().empty());
        RunFor(0.2f);
        ASSERT_TRUE(ActiveStep().TimerStarted());
    }
};

TEST_F(QuestZoneTest, AHoldStepFailsWithItsNodesAndIsWonOnTheRetry)
{
    Define(R"("kind": "HoldZone")");
    StartQuestA(HoldLevel());
    Relaunch();
    ASSERT_EQ(Hold().SpawnedNodes().size(), 1u) << "the quest's node is back after a restart";
    EXPECT_TRUE(Hold().SpawnedNodes()[0]->IsUntargetable());
    EXPECT_EQ(ActiveStep().TargetLocator()->Name(), "Activator");

    BeginAttempt();
    const auto nodes = Hold().SpawnedNodes();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_FALSE(nodes[0]->IsUntargetable());
    EXPECT_EQ(Zone().timeText->GetText(), "00:04");
    EnemyController* firstEnemy = Enemies().at(0);
    // Leaves a mark on the enemy, to see below that the next attempt reuses the same object with
    // its state reset.
    firstEnemy->SetForceHidden(true);
    Kill(*nodes[0]);
    // The node placed at quest start comes first and weighs 3 of 4 in total, so its death leaves a
    // quarter.
    EXPECT_FLOAT_EQ(Hold().hpSlider->Value(), 0.25f);
    Kill(*nodes[1]);
    Step(2);
    EXPECT_TRUE(Quest().IsFailed());
    EXPECT_TRUE(Enemies().empty());
    // A failed attempt revives the nodes but shields them until the next one begins.
    EXPECT_TRUE(nodes[0]->IsAlive() && nodes[0]->IsUntargetable());

    BeginAttempt();
    ASSERT_EQ(Enemies(), std::vector{firstEnemy});
    EXPECT_FALSE(firstEnemy->ForceHidden()) << "an enemy from the pool is reset";
    EXPECT_FALSE(nodes[0]->IsUntargetable());
    RunFor(2.1f);
    EXPECT_EQ(Enemies().size(), 3u);
    RunFor(2);
    EXPECT_TRUE(Quest().IsCompleted());
    EXPECT_TRUE(Enemies().empty());
    EXPECT_TRUE(Hold().SpawnedNodes().empty());
}

TEST_F(QuestZoneTest, EnemiesInsideStopTheClockAndThenFailTheAttempt)
{
    Define(R"("kind": "HoldZone", "failAfterInvaded": 3)");
    StartQuestA(HoldLevel());
    BeginAttempt();
    EnemyController& invader = *Enemies().at(0);
    invader.agent->Warp({0, 0, -3});
    RunFor(2.5f);
    // Only 0.1 of the 4 seconds had passed when the enemy came in, and 3.9 rounds up to 4. The
    // clock stood still for the 2.5 seconds since.
    EXPECT_GE(ActiveStep().RemainingSecondsToEnd(), 4);
    // Outside the radius of 4 for a moment, which clears the count: 2.5 and 2.5 would pass the
    // limit of 3 if they were added up.
    invader.agent->Warp({0, 0, -7});
    Step(2);
    invader.agent->Warp({0, 0, -3});
    RunFor(2.5f);
    EXPECT_FALSE(Quest().IsFailed());
    RunFor(0.6f);
    EXPECT_TRUE(Quest().IsFailed());
}

TEST_F(QuestZoneTest, SurvivalFillsWithTimeAndLeavingOrDyingFailsIt)
{
    Define(R"("kind": "SurviveInZone", "resetOnDeath": false)");
    StartQuestA(Level("survivalZones", R"("holdPlayer": false)"));
    BeginAttempt();
    RunFor(0.9f);
    // One second of four earns a quarter of the goal of 8.
    EXPECT_NEAR(ActiveStep().Progress(), 2, 0.1);
    MovePlayer(9, 0);
    EXPECT_TRUE(Quest().IsFailed());
    EXPECT_EQ(ActiveStep().Progress(), 0);

    BeginAttempt();
    RunFor(0.9f);
    Player().TakeDamage(Enemies().at(0), nullptr, 1e6f);
    Step(2);
    EXPECT_TRUE(Quest().IsFailed());
    // resetOnDeath is false, so dying keeps the progress, while walking out above set it to 0.
    EXPECT_GT(ActiveStep().Progress(), 1);
    EXPECT_FALSE(Zone().IsActive());
}

TEST_F(QuestZoneTest, AZoneThatHoldsThePlayerCannotBeLeft)
{
    Define(R"("kind": "SurviveInZone")");
    StartQuestA(Level("survivalZones", R"("holdPlayer": true)"));
    BeginAttempt();
    EXPECT_TRUE(Zone().IsInside(Enemies().at(0)->Object().Position()));
    MovePlayer(9, 0);
    // Stopped 0.05 inside the radius of 4.
    EXPECT_NEAR(Player().Position().x, 3.95f, 0.1f);
    RunFor(4);
    EXPECT_TRUE(Quest().IsCompleted());
    EXPECT_FALSE(Zone().IsActive());
}

TEST_F(QuestZoneTest, ARectangleSpawnsOnTheRightSideOfItsBorder)
{
    const ZoneArea area{.shape = ZoneShape::Rectangle, .size = {8, 2}};
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(area.Contains(area.RandomPointInside()));
        const Vec3 outside = area.RandomPointOutside(1);
        // Measured to the clamped point, the gap is the 1 asked for plus 0.05.
        EXPECT_NEAR(Distance(outside, area.Clamp(outside)), 1.05f, 0.01f);
    }
}

TEST_F(QuestZoneTest, TheWorkshopQuestCanBePlayedToItsEnd)
{
    Launch("workshop");
    const Quests::RuntimeQuest& quest = Quest(Quests::QuestNames::TEST_HELP_GIRL);
    const auto fightUntilStepEnds = [&](const char* picture) {
        // Taken before the fight, because ActiveStep() moves on when this step ends.
        const Quests::RuntimeQuestStep* step = quest.ActiveStep();
        ASSERT_TRUE(Interact());
        RunFor(4.5f);
        Screenshot(picture);
        ASSERT_TRUE(RunUntil(
            [step] {
                // Enemies that have a spawner are spared; those without one are killed on every
                // check until the step is complete.
                for (EnemyController* enemy : Enemies())
                    if (!enemy->GetSpawner())
                        Kill(*enemy);
                return step->IsCompleted();
            },
            30));
    };
    MovePlayer(-1, 13.5f);
    RunFor(1);
    Screenshot("workshop_npc");
    NpcCache::Instance().Get("girl_bomber")->StartQuest();
    MovePlayer(0, 23);
    fightUntilStepEnds("workshop_hold");
    RunFor(3);
    PressContinue();
    RunFor(1.5f);
    MovePlayer(0, 33.5f);
    fightUntilStepEnds("workshop_survival");
    EXPECT_TRUE(quest.IsCompleted());
}

} // namespace
} // namespace Testing
