/*
 * Checks how quests advance, fail, wait and come back from a save. DefineQuest() takes steps as
 * JSON fragments, Start() loads them, and progress then comes from AddProgress(), the wallet or
 * the clock of a timed step. Progress goes to the active step and runs over into the next, while a
 * timer begins at an activator or through TryRestart(). Other tests feed faulty quest tables to
 * the reader and expect an error that names the problem.
 */
#include "content/world/QuestBook.h"
#include "economy/loot/PendingRewards.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/scene/Scenes.h"
#include "support/game/WorldTest.h"

namespace Testing {
namespace {

class QuestTest : public WorldTest {
protected:
    static std::string Goal(int amount) { return fmt::format(R"("goal": {}, {})", amount, Inert); }
    static std::string Timed(std::string_view onEnd, int prepare = 0)
    {
        return fmt::format(R"("timer": {{"seconds": 2, "prepare": {}, "onEnd": "{}", "activator": "gong"}}, {})",
                           prepare, onEnd, Goal(5));
    }
    // Bound to test_quest_step_hold_zone, the key of a test quest's first step, so the gong is
    // there only while that step is active.
    static constexpr const char* Gong = R"({"activators": [
        {"key": "gong", "position": [0, 0, 6], "step": "test_quest_step_hold_zone"}]})";
};

TEST_F(QuestTest, ProgressPoursIntoLaterStepsAndSurvivesARestart)
{
    DefineQuest(QuestA, {Goal(3), Goal(2), Goal(4)});
    Start();
    Quest().AddProgress(1);
    EXPECT_EQ(Quest().CurrentProgress(), 0) << "not started";

    Storage().StartQuest(QuestA);
    Quest().AddProgress(1);
    int changes = 0;
    Storage().OnQuestChanged.Subscribe(scope, [&] { ++changes; });
    // A negative amount is ignored and raises no event. The 5 then tops the first step up from 1
    // to 3, fills the second with 2 and leaves 1 for the third, all under a single notification.
    Quest().AddProgress(-1);
    Quest().AddProgress(5);
    EXPECT_EQ(changes, 1);

    Relaunch();
    EXPECT_EQ(Quest().StepIndex(), 2);
    EXPECT_EQ(ActiveStep().Progress(), 1);
    int completions = 0;
    Storage().OnQuestCompleted.Subscribe(scope, [&] { ++completions; });
    // Far more than is left: the surplus is cut off, and the 1 that follows finds a finished quest
    // and must not complete it again.
    Quest().AddProgress(99);
    Quest().AddProgress(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Quest().CurrentProgress(), Quest().MaxProgress());
}

TEST_F(QuestTest, RewardsOfTwoQuestsSurviveAQuitBeforeTheyAreSeen)
{
    DefineQuest(QuestA, {Inert}, R"("rewards": [{"kind": "gems", "amount": 2}, {"kind": "gems", "amount": 3}])");
    DefineQuest(QuestB, {Inert}, R"("rewards": [{"kind": "currency", "key": "GOLD", "amount": 7}])");
    Start();
    for (const char* key : {QuestA, QuestB}) {
        Storage().StartQuest(key);
        Quest(key).AddProgress(1);
    }
    // As a killed process would leave it.
    WriteSave(ReadSave().Dump());
    // No reward has been claimed, so the queue can come only from the save. QuestA's gems are
    // merged, 2 + 3 = 5, which leaves two entries instead of three.
    Relaunch();

    EXPECT_TRUE(Quest(QuestB).IsCompleted());
    const Loot::LootList& queue = Service<Loot::PendingRewards>::Require().Queue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->amount, 5);
    EXPECT_EQ(queue[1]->amount, 7);
}

TEST_F(QuestTest, ADamagedSaveResumesAtTheFirstUnfinishedStep)
{
    DefineQuest(QuestA, {Goal(2), R"("goal": 2, "action": {"kind": "CollectResources", "resource": "GOLD"})", Goal(1)});
    struct Case {
        const char *index, *secondProgress, *thirdProgress;
    };
    for (const Case& saved :
         {Case{"0", "0", "0"}, {"99", "-1e30", "1e308"}, {"-7", "\"x\"", "1"}, {"[]", "null", "0"}}) {
        // The stored index does not decide: in every case the first step is over its goal of 2 and
        // the second counts as empty, so the quest resumes at index 1. A third step saved as full
        // does not count either; it still has to be earned after the gold completes the second.
        WriteSaveWithoutCopy(fmt::format(R"({{"quest_{0}_started": true, "quest_{0}_step_index": {1},
            "quest_{0}_step_test_quest_step_hold_zone_progress": 1e9,
            "quest_{0}_step_test_quest_step_map_zone_progress": {2},
            "quest_{0}_step_test_quest_step_survival_zone_progress": {3}}})",
                                         QuestA, saved.index, saved.secondProgress, saved.thirdProgress));
        Start();
        ASSERT_EQ(Quest().StepIndex(), 1) << saved.index;
        Player().wallet->Add("GOLD", 2);
        EXPECT_EQ(Quest().StepIndex(), 2) << saved.index;
        Quest().AddProgress(1);
        EXPECT_TRUE(Quest().IsCompleted()) << saved.index;
    }
}

TEST_F(QuestTest, LocksHoldUntilTheOtherQuestCompletes)
{
    const char* later = Quests::QuestNames::OVERLOAD;
    DefineQuest(QuestB, {Inert});
    DefineQuest(QuestA, {fmt::format(R"("goal": 9, "lock": {{"quest": "{}"}},
        "action": {{"kind": "CollectResources", "resource": "GOLD"}})",
                                     QuestB)});
    DefineQuest(later, {Inert}, fmt::format(R"("after": "{}")", QuestB));
    StartQuestA();
    Storage().StartQuest(later);
    // Not counted, since the step is still locked. After the unlock the next 2 gold count from
    // zero, giving 2 and not 3.
    Player().wallet->Add("GOLD", 1);
    EXPECT_FALSE(Quest(later).IsStarted());
    EXPECT_TRUE(ActiveStep().PendingActivation());

    Storage().StartQuest(QuestB);
    Quest(QuestB).AddProgress(1);
    Player().wallet->Add("GOLD", 2);
    EXPECT_EQ(ActiveStep().Progress(), 2);
    EXPECT_TRUE(Quest(later).IsUnlocked());

    // A step that a later quest of the table has unlocked is armed again after a restart.
    Relaunch();
    const auto book = Content::ReadQuestBook({QuestFile()});
    // Puts QuestA ahead of QuestB, so its lock is set up before the quest that releases it.
    std::ranges::reverse(book->quests->quests);
    Storage().InitializeAll(book->quests.get(), book->steps.get());
    Player().wallet->Add("GOLD", 3);
    EXPECT_EQ(ActiveStep().Progress(), 5);
}

TEST_F(QuestTest, ATimedStepStartsAtItsGongFailsAndIsRetried)
{
    DefineQuest(QuestA, {Timed("FailOnTimeout", 1), Inert});
    Start(Gong);
    EXPECT_EQ(Scenes::FindByName("Gong"), nullptr);
    Storage().StartQuest(QuestA);
    EXPECT_NE(Scenes::FindByName("Gong"), nullptr);
    EXPECT_FALSE(Interact());

    MovePlayer(0, 5);
    ASSERT_TRUE(Interact());
    EXPECT_FALSE(Interact()) << "no prompt during an attempt";
    Time::SetPaused(true);
    // Longer than the 1 second of preparation, yet a paused game must not use it up. The progress
    // added next is dropped, as the attempt is still preparing.
    RunFor(1.5f);
    Time::SetPaused(false);
    Quest().AddProgress(1);
    EXPECT_TRUE(ActiveStep().IsPreparing());
    EXPECT_EQ(ActiveStep().Progress(), 0);

    RunFor(1.1f);
    Quest().AddProgress(1);
    // About 0.1 of the 2 seconds is used, so with the pause 2.15 remain, which round up to 3;
    // without it the answer would be 2.
    ActiveStep().AddPause(0.25f);
    EXPECT_EQ(ActiveStep().RemainingSecondsToEnd(), 3);
    EXPECT_FALSE(ActiveStep().TryRestart(true));
    RunFor(3.1f);
    EXPECT_TRUE(Quest().IsFailed());
    EXPECT_EQ(ActiveStep().Progress(), 1);

    // A failed step can be started again after a restart, and the new attempt begins at 0 instead
    // of the 1 left by the last.
    Relaunch();
    MovePlayer(0, 5);
    ASSERT_TRUE(Interact());
    EXPECT_FALSE(Quest().IsFailed());
    EXPECT_EQ(ActiveStep().Progress(), 0);
    RunFor(1.1f);
    Quest().AddProgress(5);
    EXPECT_EQ(Quest().StepIndex(), 1);
    EXPECT_EQ(Scenes::FindByName("Gong"), nullptr);
    EXPECT_FALSE(Interact());
}

TEST_F(QuestTest, TheEndOfTimeSucceedsWaitsOrFailsForGood)
{
    DefineQuest(QuestA, {Timed("SuccessOnTimeout"), Timed("Manual"), Timed("FailOnTimeout"), Inert});
    StartQuestA();
    GameManager::Instance()->questStepData->steps[2]->timer.canRestartOnFailed = false;
    const auto runOutOfTime = [this] {
        ASSERT_TRUE(ActiveStep().TryRestart(true));
        RunFor(2.1f);
    };
    runOutOfTime();
    ASSERT_EQ(Quest().StepIndex(), 1);

    runOutOfTime();
    // Under "Manual" the timeout does not move the step on, and progress that comes after it is
    // not counted. Only a new attempt takes the 5.
    Quest().AddProgress(5);
    ASSERT_EQ(Quest().StepIndex(), 1);
    ASSERT_TRUE(ActiveStep().TryRestart(true));
    Quest().AddProgress(5);

    runOutOfTime();
    // The failure reaches the last step too, though it never became active.
    EXPECT_TRUE(Quest().Steps().back()->IsFailed());
    EXPECT_FALSE(ActiveStep().TryRestart(true));
}

TEST_F(QuestTest, QuestsThatCouldNotBeFinishedAreRefusedAtLoad)
{
    const auto quest = [](std::string_view steps, std::string_view more = {}) {
        return fmt::format(R"([{{"key": "act3_vow", {} "offers": [{{"npc": "rick"}}], "steps": [{}]}}])", more, steps);
    };
    const auto step = [](std::string_view members) {
        return fmt::format(R"({{"key": "quest_step_talk_rick_1", {}}})", members);
    };
    const std::string line = R"({"speaker": "leo", "icon": "i", "text": "t", "onStart": []})";
    const std::string drop = R"("action": {"kind": "CollectResources", "resource": "R", "drop": {"enemy": "e"}})";
    // Each text must occur in the error for its table. The less plain cases: a quest placed after
    // itself, a HoldZone step without a timer, a talk with leo when only rick offers, an onStart
    // list on a line after the first, and a dropped resource in a step that is not the last.
    const std::pair<std::string, const char*> cases[] = {
        {quest(""), "at least one step"},
        {quest(step(Goal(0))), "goal"},
        {quest(R"({"key": "no_such_step"})"), "no_such_step"},
        {quest(step(Inert) + "," + step(Inert)), "used twice"},
        {quest(step(Inert), R"("after": "act3_vow",)"), "listed before"},
        {quest(step(R"("action": {"kind": "Dance"})")), "kind"},
        {quest(step(R"("action": {"kind": "HoldZone", "zone": "z"})")), "SuccessOnTimeout"},
        {quest(step(R"("action": {"kind": "Dialog", "npc": "leo", "dialogue": [)" + line + "]}")), "offers"},
        {quest(step(R"("action": {"kind": "Dialog", "npc": "rick", "dialogue": [)" + line + "," + line + "]}")),
         "first line"},
        {quest(step(drop) + R"(, {"key": "quest_step_talk_rick_2"})"), "last step"},
    };
    for (const auto& [json, problem] : cases) {
        const AssetNode file = Asset(json);
        EXPECT_THAT([&] { Content::ReadQuestBook({file}); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(problem)));
    }
}

TEST_F(QuestTest, AKillStepNeedsAnEnemyThatComesBack)
{
    DefineQuest(QuestA, {R"("action": {"kind": "KillEnemy", "enemy": "enemy_punk"})"});
    Start(R"({"npcs": [{"key": "rick", "position": [5, 0, 0]}], "spawners": [)" +
          SpawnerEntry("boss_spawner_1", {0, 20}, R"("once": true)") + "]}");
    // Reading succeeds, as the table is sound by itself. Only the comparison with the level finds
    // that the single spawner works once and cannot supply the enemy again.
    const auto book = Content::ReadQuestBook({QuestFile()});
    EXPECT_THAT([&] { Content::CheckQuestPlaces(*book, *Scenes::FindByName("Level")); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("RespawningEnemy \"enemy_punk\"")));
}

TEST_F(QuestTest, AGongMayStartOnEntryAndALockMayNameAStep)
{
    DefineQuest(QuestB, {Inert, Inert});
    DefineQuest(QuestA, {fmt::format(R"("lock": {{"quest": "{}", "step": "test_quest_step_hold_zone"}}, {})", QuestB,
                                     Timed("FailOnTimeout"))});
    StartQuestA(R"({"activators": [{"key": "gong", "position": [0, 0, 6], "autoStart": true}]})");
    MovePlayer(0, 5);
    EXPECT_FALSE(ActiveStep().TimerStarted());

    Storage().StartQuest(QuestB);
    // Finishes only the first of QuestB's two steps, which is the one the lock names. The player
    // then leaves and returns, because autoStart acts on entry.
    Quest(QuestB).AddProgress(1);
    MovePlayer(0, 0);
    MovePlayer(0, 5);
    EXPECT_TRUE(ActiveStep().TimerStarted());
    EXPECT_FALSE(Interact());
}

TEST_F(QuestTest, TheKeyedTableIsFoldedIntoTheListOnce)
{
    const auto quest = std::make_shared<Quests::Quest>();
    // The null entry is skipped, and the last one repeats a quest that is already listed, so it
    // adds nothing and leaves the key "first" alone.
    Quests::QuestData data{.entries = {{"first", quest}, {"empty", nullptr}, {"", quest}}};
    data.MigrateEntriesToQuests();
    EXPECT_THAT(data.quests, testing::ElementsAre(quest));
    EXPECT_EQ(quest->key, "first");
}

} // namespace
} // namespace Testing
