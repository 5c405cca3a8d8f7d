/*
 * Takes quests from their start to completion and checks that their progress survives a restart,
 * even one in the middle of a step's reward. Progress given to a quest goes to its active step,
 * and a finished step pays its drop through the loot service before the next becomes active. The
 * tests set a loot system that pays coins, so a reward shows up in the wallet and triggers a save.
 * Further tests cover the order in which quests are shown and the characters who offer quests or
 * wait for a dialogue step.
 */
#include "engine/platform/Files.h"
#include "legacy/core/UserDataStatics.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestServices.h"
#include "legacy/models/simple/CurrenciesModel.h"

namespace Content::Scripts::DataModels {
namespace {

using QuestsTest = Testing::LegacyModelsTest;

/// Pays 10 coins for the one drop of the test configuration, saving as the wallet does.
class CoinLoot final : public ILootSpawnSystem {
public:
    void CollectImmediate(const std::string& dropKey) override
    {
        // Recorded even when empty, while coins are paid for a non-empty key alone.
        collected.push_back(dropKey);
        if (!dropKey.empty())
            Utils::Service<CurrenciesModel>::Require().Coin().AddCurrency(10, true);
    }
    std::vector<std::string> collected;
};

std::vector<std::string> StepKeys(const QuestModel& quest)
{
    std::vector<std::string> keys;
    for (const auto& step : quest.Steps())
        keys.push_back(step->QuestStepKey());
    return keys;
}

TEST_F(QuestsTest, AQuestOfThreeStepsAdvancesAcrossARestartInConfigurationOrder)
{
    StartRoot();
    const auto loot = std::make_shared<CoinLoot>();
    Utils::Service<ILootSpawnSystem>::Set(loot);
    auto* quest = &Model<QuestsModel>().Get("quest_first");
    // Before the start the index is -1 and there is no active step, so callers have to check for
    // null.
    EXPECT_EQ(quest->StepIndex(), -1);
    EXPECT_EQ(quest->ActiveStep(), nullptr);
    quest->AddProgress(1);
    EXPECT_FALSE(quest->Started()) << "progress before the start changes nothing";

    quest->StartQuest();
    // The second start must change nothing: the quest still has three steps and has queued a
    // single pointer.
    quest->StartQuest();
    EXPECT_EQ(StepKeys(*quest), (std::vector<std::string>{"quest_step_test_kill_enemy", "quest_step_test_collect_item",
                                                          "quest_step_test_talk"}));
    auto& steps = Model<QuestStepsModel>();
    std::string guid;
    ASSERT_TRUE(steps.TryDequeuePointerCreation(guid));
    EXPECT_EQ(guid, quest->Steps()[0]->Guid());
    EXPECT_FALSE(steps.TryDequeuePointerCreation(guid));

    // Zero and negative amounts are ignored, so progress cannot be taken back this way.
    quest->AddProgress(0);
    quest->AddProgress(-1);
    EXPECT_EQ(quest->CurrentProgress(), 0);
    // The kill pays its drop, which saves; the quest's own save at the end records the step it moved on to.
    quest->AddProgress(1.5f);
    EXPECT_EQ(loot->collected, (std::vector<std::string>{"quest_reward"}));
    EXPECT_EQ(quest->StepIndex(), 1);
    EXPECT_EQ(steps.PointerCreationQueue.size(), 1u);

    // A kill now.
    RestartRoot();
    Utils::Service<ILootSpawnSystem>::Set(loot);
    // The old pointer belonged to the ended root and has to be fetched again.
    quest = &Model<QuestsModel>().Get("quest_first");
    EXPECT_EQ(quest->StepIndex(), 1);
    EXPECT_EQ(StepKeys(*quest)[0], "quest_step_test_kill_enemy");
    EXPECT_EQ(quest->ActiveStep()->Progress(), 0.5f);
    EXPECT_EQ(Model<QuestStepsModel>().PointerCreationQueue.size(), 1u) << "the active step listens again";
    // 100 coins at the start and 10 for the one drop: the restart did not pay it a second time.
    EXPECT_EQ(Model<CurrenciesModel>().Coin().Amount(), 110);
    EXPECT_EQ(Model<QuestsModel>().ActiveQuests().size(), 1u);

    // The second step takes 0.5 and the third 1; the rest of the 5 is dropped, so progress stops
    // at 3 and the index stays on the last step.
    quest->AddProgress(5);
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_EQ(quest->StepIndex(), 2);
    EXPECT_EQ(quest->CurrentProgress(), 3);
    EXPECT_EQ(quest->MaxProgress(), 3);
    EXPECT_TRUE(Model<QuestsModel>().ActiveQuests().empty());
}

TEST_F(QuestsTest, AProcessKilledAsAStepsDropSavesGoesOnToTheNextStep)
{
    StartRoot();
    Utils::Service<ILootSpawnSystem>::Set(std::make_shared<CoinLoot>());
    auto& quest = Model<QuestsModel>().Get("quest_first");
    quest.StartQuest();
    // The drop's save comes after the step is done and before the quest moves on; the file that it leaves is the
    // last one of a process killed before the quest's own save.
    std::optional<std::string> killedWith;
    RecordSaves([&] {
        // The wallet starts with 100 coins, so the first save above that is the one the drop
        // causes. Later saves must not overwrite the copy.
        if (!killedWith && Model<CurrenciesModel>().Coin().Amount() > 100)
            killedWith = Engine::Files::Read(UserDataStatics::UserDataFilePath());
    });
    quest.AddProgress(quest.ActiveStep()->RequiredToComplete());
    ASSERT_TRUE(killedWith);
    // The root ends before the file is replaced, so that nothing it still writes can land on the
    // restored copy.
    EndRoot();
    Engine::Files::Replace(UserDataStatics::UserDataFilePath(), *killedWith);

    StartRoot();
    const auto& again = Model<QuestsModel>().Get("quest_first");
    // The restored file holds a finished first step with the quest still on it; loading has to
    // notice this and move on, or the quest would be stuck.
    EXPECT_EQ(again.StepIndex(), 1);
    EXPECT_FALSE(again.ActiveStep()->IsCompleted());
    EXPECT_EQ(again.ActiveStep()->QuestStepKey(), "quest_step_test_collect_item");
}

TEST_F(QuestsTest, QuestsShowRunningOnesFirstAndAQuestWithoutStepsCompletesAtOnce)
{
    StartRoot();
    auto& quests = Model<QuestsModel>();
    // Started first and already complete, so the expected list shows that running quests go ahead
    // whatever the order of starting.
    quests.Get("quest_second").StartQuest();
    quests.Get("quest_second").AddProgress(1);
    quests.Get("quest_first").StartQuest();
    std::vector<std::string> shown;
    for (const auto& quest : quests.QuestToShow())
        shown.push_back(quest->Key());
    EXPECT_EQ(shown, (std::vector<std::string>{"quest_first", "quest_second"}));

    auto& empty = quests.Get("quest_empty");
    // Its one step key has no configuration and is skipped with a log entry. With no steps left
    // the quest completes on starting, and later progress must cope with a null active step.
    empty.StartQuest();
    EXPECT_TRUE(WasLogged("Invalid quest entry key quest_step_missing"));
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.ActiveStep(), nullptr);
    empty.AddProgress(1);

    EXPECT_EQ(quests.SelectedToPreview(), nullptr);
    quests.Get("quest_first").SelectedToPreview.SetValue(true);
    EXPECT_EQ(quests.SelectedToPreview()->Key(), "quest_first");
    EXPECT_EQ(quests.Get("quest_first").Steps()[0]->Owner()->Key(), "quest_first");
}

} // namespace
} // namespace Content::Scripts::DataModels

namespace Content::Scripts::DataModels {
namespace {

TEST_F(QuestsTest, AnNpcTalksWhileItOffersAQuestOrADialogueStepWaitsForIt)
{
    StartRoot();
    auto& npcs = Model<NpcsModel>();
    auto& boss = npcs.Get("npc_boss");
    auto& coach = npcs.Get("npc_coach");
    int changes = 0;
    // Counts changes of the boss alone: his first start gives 1, and neither his second nor the
    // stranger's start adds to it.
    boss.OnTalkStateChange.Add([&] { ++changes; });
    EXPECT_TRUE(boss.CanTalk());
    boss.StartQuest();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(boss.CanTalk()) << "its quest started, and its step waits for the coach";
    EXPECT_TRUE(coach.CanTalk());
    boss.StartQuest();
    npcs.Get("npc_stranger").StartQuest();
    EXPECT_EQ(changes, 1);

    auto& quest = Model<QuestsModel>().Get("quest_second");
    const auto step = quest.ActiveStep();
    // The quest has already given this step to the coach. An extra add followed by one remove must
    // balance out and leave that first entry, or the coach would fall silent with the step
    // unfinished.
    coach.AddDialogue(step);
    coach.RemoveDialogue(step);
    EXPECT_EQ(coach.DialogueSteps.size(), 1u);
    EXPECT_EQ(step->Step().TargetLocator(), std::nullopt);
    quest.AddProgress(step->RequiredToComplete());
    EXPECT_TRUE(quest.IsCompleted());
    EXPECT_FALSE(coach.CanTalk());

    RestartRoot();
    EXPECT_FALSE(Model<NpcsModel>().Get("npc_coach").CanTalk()) << "a finished step does not listen again";
}

} // namespace
} // namespace Content::Scripts::DataModels
