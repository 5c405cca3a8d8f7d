/*
 * Tests loot as plain records: how lists of them merge, how they pass through JSON, and how
 * PendingRewards queues them for the reward window. Lists are compared by the text of their
 * records, which shows kind, amount and order at once. Queued records stay in the queue and in the
 * save while the window shows them, and leave once it is closed.
 */
#include "economy/loot/LootExtensions.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/LootWindows.h"
#include "economy/loot/LootableConverter.h"
#include "economy/loot/PendingRewards.h"
#include "engine/platform/Files.h"
#include "support/game/GameTest.h"

namespace Vardello::Loot {
namespace {

using std::make_shared;
using testing::ElementsAre;
using testing::IsEmpty;

LootPtr GoldLoot(double amount)
{
    return make_shared<CurrencyLoot>("GOLD", amount);
}

// Calls each record directly, so the list must hold no null; lists that do are collapsed first,
// which drops it.
std::vector<std::string> Described(const LootList& loot)
{
    std::vector<std::string> texts;
    for (const LootPtr& record : loot)
        texts.push_back(record->ToString());
    return texts;
}

using LootRecordTest = Testing::GameTest;

TEST_F(LootRecordTest, MergingNeverChangesTheRecordsItWasGiven)
{
    // The gold merges into 5 + 7 = 12 at the place of its first record. GemsLoot and GEMS currency
    // stay apart, being different kinds.
    const LootList rewards{GoldLoot(5), make_shared<GemsLoot>(1), GoldLoot(7), nullptr,
                           make_shared<CurrencyLoot>("GEMS", 2)};
    // Copies only the pointers. If Collapse added to the first record itself, rewards[0] would
    // read 12 in the last check.
    LootList shown = rewards;

    EXPECT_THAT(Described(LootExtensions::Collapse(shown)), ElementsAre("12 GOLD", "+1 gems", "2 GEMS"));
    EXPECT_THAT(Described(LootExtensions::CollapseCopy(rewards)), ElementsAre("12 GOLD", "+1 gems", "2 GEMS"));
    EXPECT_EQ(rewards[0]->amount, 5);
}

TEST_F(LootRecordTest, EveryKindComesBackFromJsonAsItWas)
{
    const auto questItem = make_shared<QuestCurrencyLoot>("PARTS", 2, "quest", "step");
    questItem->customColor = Colors::Red;
    for (const LootPtr& record :
         LootList{GoldLoot(10), make_shared<EnergyLoot>(5), make_shared<GemsLoot>(2),
                  make_shared<StatLoot>(Stats::MainStatType::Legs, 3), make_shared<PotionChargeLoot>("health_potion"),
                  make_shared<ShardsLoot>("COMBO_BASIC", 4, true, 2), questItem}) {
        const Json json = LootableConverter::Write(record.get());
        // Goes through text and not just the Json tree, as a save does.
        const LootPtr copy = LootableConverter::Read(Json::Parse(json.Dump()));
        EXPECT_EQ(json.AsObject().front().first, "kind");
        ASSERT_TRUE(copy && copy->Equals(*record)) << json.Dump();
        // Writing the copy again also catches a field that Equals might not compare.
        EXPECT_EQ(LootableConverter::Write(copy.get()).Dump(), json.Dump());
    }
    EXPECT_EQ(LootableConverter::Write(GoldLoot(10).get()).Dump(),
              R"({"kind":"currency","amount":10.0,"key":"GOLD","StackKey":"GOLD","LootViewKey":"currency",)"
              R"("ViewPrefabOverride":null,"LootColor":null})");
}

TEST_F(LootRecordTest, AnAuthoredRewardThatCouldNotBeGivenIsAnAssetError)
{
    EXPECT_EQ(LootableConverter::ReadReward(Asset(R"({"kind": "stat", "statType": "HP", "amount": 3})"))->ToString(),
              "+3 HP");
    // Each entry has one fault: an unknown kind, currency or combo, or a missing stat type or
    // quest key. The saved queue is read more leniently, where a stat of unknown type comes
    // through as "+1 NONE".
    for (const char* entry : {R"({"kind": "coins"})", R"({"kind": "currency", "key": "GLOD"})", R"({"kind": "stat"})",
                              R"({"kind": "shards", "comboKey": "X"})", R"({"kind": "quest_currency"})"})
        EXPECT_THROW(LootableConverter::ReadReward(Asset(entry)), AssetError) << entry;
}

// Counts as open while `shown` holds anything, so clearing `shown` plays the part of the player
// closing it.
class FakeRewardWindow final : public Tracked, public ILootRewardWindow {
public:
    FakeRewardWindow() { Service<ILootRewardWindow>::Set(this); }

    bool IsShowingRewards() const override { return !shown.empty(); }
    void ShowRewards(const LootList& loot) override { shown = Described(LootExtensions::CollapseCopy(loot)); }

    std::vector<std::string> shown;
};

class PendingRewardsTest : public Testing::GameTest {
protected:
    // Runs Bootstrap on each call, and tests call it repeatedly while relying on the queue, so
    // Bootstrap has to keep a queue that already exists.
    static PendingRewards& Rewards()
    {
        PendingRewards::Bootstrap();
        return Service<PendingRewards>::Require();
    }
};

TEST_F(PendingRewardsTest, WaitsForTheWindowAndDropsExactlyWhatItShowed)
{
    FakeRewardWindow window;
    window.shown = {"a quest's reward"};
    // Four entries, of which the null is left out and the two golds are shown as one line. Closing
    // must therefore drop three records although the window listed two.
    Rewards().Enqueue({GoldLoot(10), nullptr, GoldLoot(5), make_shared<EnergyLoot>(3)});
    Step(2);
    EXPECT_THAT(window.shown, ElementsAre("a quest's reward"));

    window.shown.clear();
    Step();
    EXPECT_THAT(window.shown, ElementsAre("15 GOLD", "3 Energy"));

    // Added while the window is open, so it was not among the rewards shown and must survive the
    // closing.
    Rewards().Enqueue(GoldLoot(1));
    window.shown.clear();
    Step();
    EXPECT_THAT(window.shown, ElementsAre("1 GOLD"));

    window.shown.clear();
    // No step is made between the closing and the quit, yet the saved queue has to be empty
    // already.
    Quit();
    EXPECT_EQ(ReadSave().Find("pending_rewards")->Dump(), "[]");
}

TEST_F(PendingRewardsTest, BeingKilledWithTheWindowOpenLosesNothing)
{
    FakeRewardWindow window;
    Rewards().Enqueue({GoldLoot(10), GoldLoot(5)});
    RunFor(1.5f);
    ASSERT_THAT(window.shown, ElementsAre("15 GOLD"));

    // Takes the save as it stands with the window open and boots from it. The queue comes back as
    // 10 and 5, not 15, because collapsing is done for display alone.
    WriteSave(ReadSave().Dump());
    Boot();
    EXPECT_THAT(Described(Rewards().Queue()), ElementsAre("10 GOLD", "5 GOLD"));
}

TEST_F(PendingRewardsTest, UnreadableEntriesAreLeftOutAndAMalformedQueueIsEmpty)
{
    // The first four have no usable kind and are left out. A missing amount becomes 1, and the
    // saved StackKey is ignored in favour of the key, so the currency is still gold.
    WriteSaveWithoutCopy(R"({"pending_rewards": [null, 4, {"kind": "pet"}, {"amount": 2}, {"kind": "gems"},
        {"kind": "currency", "key": "GOLD", "StackKey": "GEMS"}, {"kind": "stat", "statType": 99}]})");
    Boot();
    EXPECT_THAT(Described(Rewards().Queue()), ElementsAre("+1 gems", "1 GOLD", "+1 NONE"));

    // An amount of the wrong type empties the whole queue, including the good gems before it, and
    // so does a value that is no list.
    for (const char* queue : {R"([{"kind": "gems"}, {"kind": "gems", "amount": {}}])", "7"}) {
        WriteSaveWithoutCopy(fmt::format(R"({{"pending_rewards": {}}})", queue));
        Boot();
        EXPECT_THAT(Rewards().Queue(), IsEmpty());
    }
}

} // namespace
} // namespace Vardello::Loot
