/*
 * Turns quest asset nodes into a QuestBook, the shared lists of quests, steps and the NPCs who
 * offer them. ReadQuestBook hands the quests one by one, in file order, to ReadQuest, which reads
 * the step keys, then the offers, then the steps, and appends the finished quest last. Later
 * stages lean on earlier ones: a quest can only refer to quests already in the book, and a talk
 * step is checked against the offers. Names of things outside the quest files are only noted in
 * needs, to be checked elsewhere.
 */
#include "content/world/QuestBook.h"

#include "content/world/DialogueReader.h"
#include "content/world/Entries.h"
#include "content/world/StepActionReader.h"
#include "economy/loot/LootableConverter.h"
#include "foundation/services/EnumNames.h"
#include "world/quests/QuestNames.h"
#include "world/quests/actions/CollectActions.h"
#include "world/quests/actions/WorldActions.h"
#include "world/quests/actions/ZoneActions.h"

#include <algorithm>

namespace Vardello::Content {

namespace {

using namespace Quests;
using namespace Quests::Actions;
using Need = QuestBook::Need;

// Gives null when the step's action is of another type, so callers can use it as a test. Being a
// dynamic_cast, it also matches classes derived from Action.
template <class Action>
const Action* ActionOf(const QuestStep& step)
{
    return dynamic_cast<const Action*>(step.action.get());
}

const Quest* FindQuest(const QuestBook& book, std::string_view key)
{
    // The quest now being read is not found here, since ReadQuest appends it only at its end.
    const auto quest = std::ranges::find(book.quests->quests, key, &Quest::key);
    return quest == book.quests->quests.end() ? nullptr : quest->get();
}

/// Waiting only for earlier quests rules out every deadlock, also that of an NPC's ordered offers.
const Quest& ReadEarlierQuest(const QuestBook& book, const AssetNode& node)
{
    // With A listed before B, B may wait for A, but A naming B fails, and so does a quest naming
    // itself.
    const Quest* quest = FindQuest(book, node.As<std::string>());
    if (!quest)
        node.Fail("must name a quest that is listed before this one");
    return *quest;
}

// Reads the time limit, which must be positive, and an optional preparation time of 0 seconds by
// default. The activator's key goes into the book's needs, so that CheckQuestPlaces can look for
// it in the level.
QuestStepTimerSettings ReadTimer(QuestBook& book, const AssetNode& node)
{
    node.AllowOnly({"seconds", "prepare", "onEnd", "activator"});
    // A quest that had failed for good would end the story, so every attempt may be repeated.
    return {.useTimeLimit = true,
            .timeLimitSeconds = ReadPositive<int>(node, "seconds"),
            .prepareSeconds = node.Get<int>("prepare", 0),
            .canRestartOnFailed = true,
            .endBehavior = EnumNames<QuestTimerEndBehavior>::Read(node["onEnd"]),
            .activatorKey = book.Require(Need::Kind::Activator, node["activator"])};
}

// Without "step" the lock waits for the quest as a whole, with it for that one step. The earlier
// quest was read completely, so its stepKeys are final and a misspelt step is caught here.
QuestStepUnlockCondition ReadLock(const QuestBook& book, const AssetNode& node)
{
    node.AllowOnly({"quest", "step", "display"});
    const Quest& quest = ReadEarlierQuest(book, node["quest"]);
    QuestStepUnlockCondition lock{.unlockType = StepUnlockType::AtQuest, .questKey = quest.key};
    if (const auto step = node.Find("step")) {
        lock.unlockType = StepUnlockType::AtQuestStep;
        lock.questStepKey = step->As<std::string>();
        if (std::ranges::count(quest.stepKeys, lock.questStepKey) == 0)
            step->Fail("is not a step of that quest");
    }
    if (const auto display = node.Find("display"))
        lock.lockedDisplayType = EnumNames<StepLockedDisplayType>::Read(*display);
    return lock;
}

// Sees only the offers read so far, so a quest's offers must be in the book before its steps are
// checked. An NPC without an entry offers nothing.
bool Offers(const QuestBook& book, std::string_view npcKey, std::string_view questKey)
{
    const auto npc = book.npcs->GetByKey(npcKey);
    return npc && std::ranges::count(npc->questsToStart, questKey, &QuestsToStart::questKey) > 0;
}

// Refuses combinations of action, goal and timer with which the step could not be finished. It
// needs the step's goal, timer and action already filled in, and the quest's offers and complete
// stepKeys.
void CheckStepCanEnd(const QuestBook& book, const Quest& quest, const QuestStep& step, const AssetNode& node)
{
    const auto* dialog = ActionOf<QuestStepActionDialog>(step);
    if (dialog && !Offers(book, dialog->npcKey, quest.key))
        node.Fail("is a talk with \"" + dialog->npcKey + "\", who credits it only if listed in the quest's offers");
    // A missing "goal" counts as 1 and passes; a talk with a goal of 3 fails.
    if ((dialog || ActionOf<QuestStepActionOpenMapZone>(step)) && step.goalAmount != 1)
        node.Fail("happens once, so its goal must be 1");
    if (ActionOf<ZoneAction>(step) && step.timer.endBehavior != QuestTimerEndBehavior::SuccessOnTimeout)
        node.Fail("is fought in a zone, and needs a timer with \"onEnd\": \"SuccessOnTimeout\"");

    // The two rules below concern only resources of type QuestCurrency; other collecting steps are
    // done here.
    const auto* collect = ActionOf<QuestStepActionCollectResources>(step);
    if (!collect ||
        collect->GetResourceTypePublic() != QuestStepActionCollectResources::QuestStepResourceType::QuestCurrency)
        return;
    if (!collect->questDrop.enableQuestDrop)
        node.Fail("collects what only this quest knows, and needs a \"drop\"");
    // With the steps a, b and c, only c may collect such a currency. back() needs a non-empty
    // list, which ReadQuest ensures before it reads any step.
    if (step.key != quest.stepKeys.back())
        node.Fail("must be the quest's last step, or spare drops would complete the steps after it");
}

void ReadStep(QuestBook& book, const Quest& quest, const AssetNode& node)
{
    node.AllowOnly({"key", "goal", "timer", "lock", "action"});
    auto step = std::make_shared<QuestStep>();
    step->key = node.Get<std::string>("key");
    // The step list spans all quests read so far, so this finds a repeated key within one quest as
    // well as across two.
    if (book.steps->GetByKey(step->key))
        node["key"].Fail("is used twice; a step serves one quest");
    // The need points at the "key" node, so a missing text is reported where the step is named.
    book.needs.push_back({Need::Kind::Text, "QUEST_STEP_NAME_" + step->key, node["key"]});

    step->goalAmount = ReadPositive<int>(node, "goal", 1);
    if (const auto timer = node.Find("timer"))
        step->timer = ReadTimer(book, *timer);
    if (const auto lock = node.Find("lock"))
        step->unlockCondition = ReadLock(book, *lock);
    step->action = ReadStepAction(book, quest, node["action"]);
    CheckStepCanEnd(book, quest, *step, node);
    book.steps->steps.push_back(std::move(step));
}

void ReadOffer(QuestBook& book, Quest& quest, const AssetNode& node)
{
    node.AllowOnly({"npc", "dialogue"});
    const std::vector<DialogueEntry> dialogue = ReadDialogue(book, quest, node.Items("dialogue"));
    // "npc" may be one name or an array of names. A single name is wrapped in a vector, so both
    // forms take the same path, and each NPC gets its own copy of the dialogue.
    for (const AssetNode& name : node["npc"].Raw().IsArray() ? node.Items("npc") : std::vector{node["npc"]}) {
        const std::string npcKey = book.Require(Need::Kind::Npc, name);
        auto npc = book.npcs->GetByKey(npcKey);
        // The first offer that names an NPC creates the entry; later ones, also from other quests,
        // add to it, so questsToStart keeps the reading order.
        if (!npc)
            npc = book.npcs->entries.emplace_back(std::make_shared<NpcDefinition>(npcKey));
        npc->questsToStart.push_back({quest.key, dialogue});
        quest.giverKeys.push_back(npcKey);
    }
}

void ReadQuest(QuestBook& book, const AssetNode& node)
{
    node.AllowOnly({"key", "after", "offers", "steps", "rewards"});
    auto quest = std::make_shared<Quest>();
    quest->key = ReadKey<QuestNames>(node["key"]);
    if (FindQuest(book, quest->key))
        node["key"].Fail("is used twice");
    book.needs.push_back({Need::Kind::Text, "QUEST_NAME_" + quest->key, node["key"]});
    book.Require(Need::Kind::Icon, node["key"]);
    if (const auto after = node.Find("after"))
        quest->unlockCondition = {QuestUnlockType::AtQuest, ReadEarlierQuest(book, *after).key};

    // All step keys are gathered before any step is read, because CheckStepCanEnd must know which
    // one is last.
    for (const AssetNode& step : node.Items("steps"))
        quest->stepKeys.push_back(ReadKey<QuestStepNames>(step["key"]));
    if (quest->stepKeys.empty())
        node.Fail("needs at least one step");
    if (node.Items("offers").empty())
        node.Fail("needs at least one offer, or nobody would start it");

    // Offers come before steps: read the other way round, every talk step would fail, as Offers
    // would not find the quest at its NPC yet.
    for (const AssetNode& offer : node.Items("offers"))
        ReadOffer(book, *quest, offer);
    for (const AssetNode& step : node.Items("steps"))
        ReadStep(book, *quest, step);
    for (const AssetNode& reward : node.Items("rewards"))
        quest->rewards.push_back(Loot::LootableConverter::ReadReward(reward));
    book.quests->quests.push_back(std::move(quest));
}

} // namespace

// The key is returned by value, because a reference into needs could dangle once the vector grows.
std::string QuestBook::Require(Need::Kind kind, const AssetNode& node)
{
    needs.push_back({kind, node.As<std::string>(), node});
    return needs.back().key;
}

// The order of the files counts as much as that within a file, since "after" and "lock" reach back
// only to quests already read.
std::shared_ptr<QuestBook> ReadQuestBook(const std::vector<AssetNode>& files)
{
    auto book = std::make_shared<QuestBook>();
    for (const AssetNode& file : files)
        for (const AssetNode& quest : file.Items())
            ReadQuest(*book, quest);
    return book;
}

} // namespace Vardello::Content
