/*
 * Drives quest steps of different action kinds through a running town and checks how their
 * progress moves. A test defines quests as JSON step bodies, starts the town, then acts on
 * enemies, wallet, stations or spawners and reads the quest's step index and progress. Several
 * tests call Relaunch midway to see that a step picks up again from the save, and look up the
 * objects they use afterwards.
 */
#include "combat/combos/Combo.h"
#include "combat/combos/ComboExecutor.h"
#include "combat/combos/RuntimeCombo.h"
#include "combat/combos/Strike.h"
#include "economy/loot/ALootable.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "support/game/WorldTest.h"
#include "world/map/MapZone.h"
#include "world/systems/QuestActiveStepPointerSystem.h"

namespace Testing {
namespace {

class StepActionTest : public WorldTest {
protected:
    // Puts an inert step behind the one under test, so that finishing the first moves the quest on
    // instead of completing it. In the format string, three braces are one escaped literal brace
    // plus the placeholder: goal 2 and a "kind" member give "goal": 2, "action": {"kind": ...}.
    void Define(int goal, std::string_view action)
    {
        DefineQuest(QuestA, {fmt::format(R"("goal": {}, "action": {{{}}})", goal, action), Inert});
    }
    static std::string Punks(int count)
    {
        const std::string members = fmt::format(R"("maxAlive": {}, "interval": 2)", count);
        // These pieces are concatenated, not formatted, so their braces stay single.
        return R"({"spawners": [)" + SpawnerEntry("circle_spawner_1", {1, 7}, members) + "]}";
    }
    // Static and without parameters, so that it can also be handed to RunUntil as the condition.
    static bool IsStepDone() { return Quest().StepIndex() == 1; }

    /// Has the player beat the enemy with the starting combo.
    void FinishWithCombo(EnemyController& enemy)
    {
        // So little health is left that the first strike to land should kill.
        enemy.SetHp(0.1);
        MovePlayer(enemy.Object().Position().x, enemy.Object().Position().z - 1.5f);
        // The combo is requested again at each check until the enemy is dead, so one attempt that
        // misses does not decide the outcome. A failed assertion leaves only this helper, and the
        // calling test goes on.
        ASSERT_TRUE(RunUntil([&enemy] {
            Player().comboExecutor->StartCombo(Player().combos.ComboInSlot(0), &enemy);
            return !enemy.IsAlive();
        }));
    }
};

TEST_F(StepActionTest, AKillStepMarksItsTargetsPointsAtThemAndCleansUp)
{
    // The goal is one less than the number of punks, which leaves a marked survivor on whom the
    // clean-up can be checked.
    Define(2, R"("kind": "KillEnemy", "enemy": "enemy_punk")");
    StartQuestA(Punks(3));
    RunFor(0.5f);
    const std::vector<EnemyController*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_NE(enemies[2]->QuestMarker(), nullptr);
    const auto* pointer = Service<Systems::QuestActiveStepPointerSystem>::Require().Pointer();
    ASSERT_NE(pointer, nullptr);
    // Forward has length 1, so a z above 0.9 keeps the arrow within about 26 degrees of straight
    // ahead. The spawner at (1, 7) is about 7.07 from the origin, and the pattern below leaves a
    // metre either way for where the punks stand.
    EXPECT_GT(pointer->Object().Forward().z, 0.9f);
    EXPECT_THAT(pointer->distanceText->GetText(), testing::MatchesRegex("[678]m"));
    Screenshot("quest_targets");

    // A hit that does not kill must not count.
    enemies[0]->TakeDamage(&Player(), nullptr, 1);
    EXPECT_EQ(ActiveStep().Progress(), 0);
    Kill(*enemies[0]);
    Kill(*enemies[1]);
    Step();
    EXPECT_TRUE(IsStepDone());
    // This enemy is still alive, so its marker has to be taken away by the end of the step and not
    // by its death.
    EXPECT_EQ(enemies[2]->QuestTargetCounter(), 0);
    EXPECT_EQ(Scenes::FindByName("QuestTargetMarker"), nullptr);
    EXPECT_FALSE(pointer->Object().IsActiveSelf());
}

TEST_F(StepActionTest, ComboKillsCountAPooledEnemyAgain)
{
    DefineQuest(QuestA, {R"("goal": 2, "action": {"kind": "KillWithCombo", "combo": "COMBO_BASIC"})"});
    // Runs alongside and names another combo, so the kills that complete QuestA must leave it
    // open.
    DefineQuest(QuestB, {R"("action": {"kind": "KilledByCombo", "combo": "COMBO_BASIC2"})"});
    StartQuestA(Punks(1));
    Storage().StartQuest(QuestB);
    EnemyController* enemy = Enemies().at(0);
    FinishWithCombo(*enemy);
    EXPECT_EQ(ActiveStep().Progress(), 1);

    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }));
    // The same address shows that the pool handed the object out again. Anything remembered about
    // the enemy from its first death must not keep the second from counting.
    ASSERT_EQ(Enemies().front(), enemy);
    FinishWithCombo(*enemy);
    EXPECT_TRUE(Quest().IsCompleted());
    EXPECT_FALSE(Quest(QuestB).IsCompleted());
}

TEST_F(StepActionTest, DamageCountsOnlyThePlayersMatchingHitsAndNeverSpillsOver)
{
    Define(30, R"("kind": "DealDamage", "limb": "LLeg")");
    StartQuestA(Punks(1));
    EnemyController& enemy = *Enemies().at(0);
    const Combat::Strike kick{.strikePoint = Combat::StrikePointType::LLeg};
    const Combat::Strike punch{.strikePoint = Combat::StrikePointType::RHand};
    // The first hit has the right attacker but the wrong limb, the second the right limb but the
    // wrong attacker.
    enemy.TakeDamage(&Player(), &punch, 5);
    Player().TakeDamage(&enemy, &kick, 5);
    EXPECT_EQ(ActiveStep().Progress(), 0);

    // Progress is compared with the health really lost, not with the 5 passed in, so the check
    // holds even if the hit is altered on its way.
    const double hp = enemy.Hp();
    enemy.TakeDamage(&Player(), &kick, 5);
    EXPECT_FLOAT_EQ(ActiveStep().Progress(), hp - enemy.Hp());
    // Far more than the rest of the goal of 30. The surplus must not run on into the inert step
    // and complete the quest.
    enemy.TakeDamage(&Player(), &kick, 500);
    EXPECT_TRUE(IsStepDone());
    EXPECT_FALSE(Quest().IsCompleted());
}

TEST_F(StepActionTest, CollectingCountsGainsButNotSpending)
{
    DefineQuest(QuestA, {R"("goal": 100, "action": {"kind": "CollectResources", "resource": "GOLD"})",
                         R"("goal": 10, "action": {"kind": "CollectResources", "resource": "ENERGY"})"});
    Start();
    // Earned before the quest starts, so these 40 do not count.
    Player().wallet->Add("GOLD", 40);
    Storage().StartQuest(QuestA);
    Player().wallet->Add("GOLD", 30);
    Player().wallet->Spend("GOLD", 50);
    Player().wallet->Add("GEMS", 5);
    Relaunch();
    Player().wallet->Add("GOLD", 30);
    // 30 from before the relaunch and 30 from after it. The 50 spent take nothing away and the
    // gems are another resource.
    EXPECT_EQ(ActiveStep().Progress(), 60);

    // Brings the first step from 60 past its goal of 100. The surplus is dropped, and the energy
    // step starts from zero.
    Player().wallet->Add("GOLD", 500);
    Player().SpendEnergy(20);
    Player().AddEnergy(4);
    EXPECT_EQ(ActiveStep().Progress(), 4);
}

TEST_F(StepActionTest, QuestDropsArePickedUpAndLeaveWithTheirStep)
{
    DefineQuest(QuestA, {R"("action": {"kind": "CollectResources", "resource": "PARTS_FOR_LEO",
        "drop": {"enemy": "enemy_punk"}})"});
    StartQuestA(Punks(2));
    // The enemies are fetched only after this, so the loot examined belongs to units spawned with
    // the quest restored from the save.
    Relaunch();
    const auto carriesParts = [](const Unit& unit) {
        // Exactly one stack is required, so parts added twice would fail as well as missing ones.
        return std::ranges::count(unit.PrerolledLoot(), "PARTS_FOR_LEO", &Loot::ALootable::StackKey) == 1;
    };
    const std::vector<EnemyController*> enemies = Enemies();
    EXPECT_TRUE(carriesParts(*enemies.at(1)));
    EXPECT_NE(ActiveStep().TargetLocator(), nullptr);

    MovePlayer(1, 5);
    Kill(*enemies[0]);
    EXPECT_TRUE(RunUntil([] { return Quest().IsCompleted(); }));
    // This enemy was never killed. The parts it already carried must go when the step ends, or
    // they could still drop afterwards.
    EXPECT_FALSE(carriesParts(*enemies[1]));
}

TEST_F(StepActionTest, SpinsCountAtTheNamedStationAfterARestart)
{
    Define(1, R"("kind": "TrainingSessions", "station": "Treadmill")");
    StartQuestA(R"({"stations": [{"key": "PunchingBag", "position": [5, 0, 0]},
                                 {"key": "Treadmill", "position": [-9, 0, 0]}]})");
    Relaunch();
    const auto spinAt = [](const char* key) {
        // Looks the station up by key on each call, so nothing is held from before the relaunch.
        auto& station = *SlotTrainerCache::Instance().Get(key);
        station.ApplyRewards(station.TrySpin(Player()).value(), Player());
    };
    // The bag at x 5 is nearer to the origin than the treadmill at -9, so the target follows the
    // named station and not the distance.
    EXPECT_EQ(ActiveStep().TargetLocator()->Position().x, -9);
    spinAt("PunchingBag");
    EXPECT_FALSE(IsStepDone());
    spinAt("Treadmill");
    EXPECT_TRUE(IsStepDone());
}

TEST_F(StepActionTest, AZoneStepWaitsForTheShowAndSurvivesAQuitDuringIt)
{
    Define(1, R"("kind": "OpenMapZone", "zone": "zone2")");
    StartQuestA(R"({"mapZones": [{"key": "zone2", "position": [0, 0, 9],
        "barriers": [{"position": [0, 0, 9], "width": 6}]}]})");
    // The zone counts as open at once, while the step still waits for the show. A relaunch in
    // between must find the step done without playing it to the end.
    EXPECT_TRUE(Map::MapZonesCache::Instance().Get("zone2")->IsOpen());
    EXPECT_FALSE(IsStepDone());
    Relaunch();
    EXPECT_TRUE(IsStepDone());

    // A quit between the start of the step and the opening.
    WriteSave(fmt::format(R"({{"quest_{}_started": true}})", QuestA));
    // The save now holds only the started flag and says nothing of an opened zone, so the opening
    // has to be carried out after this start.
    Relaunch();
    RunFor(3);
    PressContinue();
    EXPECT_TRUE(RunUntil(IsStepDone));
    EXPECT_EQ(Scenes::FindByName("RoadBlock"), nullptr);
}

TEST_F(StepActionTest, ClearingSpawnersGivesNothingForFreeAndEndsExactly)
{
    Define(1, R"("kind": "ClearSpawner", "spawners": ["boss_spawner_1", "boss_spawner_2", "boss_spawner_3"])");
    const char* once = R"("maxAlive": 1, "once": true)";
    StartQuestA(fmt::format(R"({{"spawners": [{}, {}, {}]}})", SpawnerEntry("boss_spawner_1", {0, 20}, once),
                            SpawnerEntry("boss_spawner_2", {9, 20}, once),
                            SpawnerEntry("boss_spawner_3", {18, 20}, once)));
    Relaunch();
    // None of the groups has been cleared, so restoring the town must not take any of them for
    // cleared.
    EXPECT_EQ(ActiveStep().Progress(), 0);

    ClearSpawner("boss_spawner_1");
    Relaunch();
    // The goal is shared among the spawners: a goal of 1 over three gives a third for each.
    EXPECT_FLOAT_EQ(ActiveStep().Progress(), 1.f / 3);
    // The next target is the second spawner at x 9, not the cleared one at 0 or the last at 18.
    EXPECT_EQ(ActiveStep().TargetLocator()->Position().x, 9);
    // Cleared out of order, to show that the sequence of the list does not matter.
    ClearSpawner("boss_spawner_3");
    EXPECT_FALSE(IsStepDone());
    ClearSpawner("boss_spawner_2");
    EXPECT_TRUE(IsStepDone());
    // Three thirds have to reach the goal exactly, with no rounding remainder carried into the
    // next step.
    EXPECT_EQ(ActiveStep().Progress(), 0);
}

TEST_F(StepActionTest, AGroupThatIsStillAwayAfterARestartStaysCleared)
{
    // A goal of 2 over two spawners makes each worth 1.
    Define(2, R"("kind": "ClearSpawner", "spawners": ["circle_spawner_1", "boss_spawner_1"])");
    StartQuestA(fmt::format(R"({{"spawners": [{}, {}]}})",
                            SpawnerEntry("circle_spawner_1", {0, 20}, R"("maxAlive": 1, "clearCooldown": 300)"),
                            SpawnerEntry("boss_spawner_1", {9, 20}, R"("maxAlive": 1, "once": true)")));
    ClearSpawner("circle_spawner_1");
    Relaunch();
    // The group has a cooldown of 300 instead of "once", so it would come back in time. While it
    // is away, the relaunch keeps its share.
    EXPECT_EQ(ActiveStep().Progress(), 1);
    ClearSpawner("boss_spawner_1");
    EXPECT_TRUE(IsStepDone());
}

TEST_F(StepActionTest, DamageCanBeLimitedToARunningComboOrASchool)
{
    const char* otherSchool = Quests::QuestNames::OVERLOAD;
    const auto damage = [](std::string_view filter) {
        // The goal is far out of reach, so the quests stay open and their progress can be compared
        // after the kill.
        return fmt::format(R"("goal": 9999, "action": {{"kind": "DealDamage", {}}})", filter);
    };
    DefineQuest(QuestA, {damage(R"("inCombo": true)")});
    DefineQuest(QuestB, {damage(R"("school": "Street")")});
    DefineQuest(otherSchool, {damage(R"("school": "Bear")")});
    StartQuestA(Punks(1));
    Storage().StartQuest(QuestB);
    Storage().StartQuest(otherSchool);
    const auto& combos = Player().combos.Items();
    // The projection compares each combo's school. The list must hold a Street combo, because the
    // result is dereferenced directly.
    const auto street = std::ranges::find(combos, FightingSchools::Street, [](auto& c) { return c->def->schoolType; });
    (*street)->HardUnlock();
    // FinishWithCombo starts whatever sits in slot 0, so the Street combo has to take that place.
    Player().combos.UnequipCombo(Player().combos.ComboInSlot(0));
    Player().combos.EquipCombo(&**street, 0);

    // A hit with neither strike nor combo matches none of the filters.
    Enemies().at(0)->TakeDamage(&Player(), nullptr, 1);
    EXPECT_EQ(Quest().CurrentProgress() + Quest(QuestB).CurrentProgress(), 0);
    FinishWithCombo(*Enemies().at(0));
    EXPECT_GT(Quest().CurrentProgress(), 0);
    // The same strikes satisfy both filters, so both quests gain the same amount, while the Bear
    // quest gains nothing.
    EXPECT_EQ(Quest(QuestB).CurrentProgress(), Quest().CurrentProgress());
    EXPECT_EQ(Quest(otherSchool).CurrentProgress(), 0);
}

} // namespace
} // namespace Testing
