/*
 * Checks the tree of user data nodes: its defaults, its exact bytes, its errors and its change
 * signals. Most tests build a fresh tree, change values through its nodes, write it to MessagePack
 * and read the bytes into a second tree. Others feed hand-packed bytes to a single node, to show
 * what a missing, unknown, nil or non-finite value does. Reading works on a node that already
 * exists, so what it held before matters to the result. Signals are observed by counting how often
 * a computation over the node is run again.
 */
#include "engine/core/Md5.h"
#include "engine/core/MessagePackText.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/reactive/Atom.h"
#include "legacy/core/GameData.h"
#include "legacy/core/RecordGuids.h"
#include "legacy/core/UserDataCollections.h"
#include "legacy/core/UserDataRoot.h"

#include <gmock/gmock.h>

namespace Content::Scripts::DataModels {
namespace {

using namespace DataVariants;
using Bytes = std::vector<std::uint8_t>;

Bytes Write(const BaseUserData& node)
{
    MessagePack::Writer writer;
    node.Serialize(writer, SerializerOptions::Default());
    return writer.Bytes();
}

// Reads into the node as it stands, without resetting it first, so a test can set values
// beforehand and see which of them survive.
void Read(BaseUserData& node, const Bytes& bytes)
{
    MessagePack::Reader reader(bytes);
    node.Deserialize(reader, SerializerOptions::Default());
}

// The tree's root has neither a parent nor a key.
std::shared_ptr<GameData> FreshGameData()
{
    return MakeNode<GameData>({nullptr, std::nullopt, true});
}

/// Counts how often a computation over the node's reads runs.
class RecomputeCounter {
public:
    // The computation captures this object's address, so a counter must stay where it was built.
    explicit RecomputeCounter(std::function<int()> read)
        : computed(lifetime, [this, read = std::move(read)] {
              ++runs;
              return read() + runs * 0;
          })
    {
        // The first read happens here and makes the node's reads known as dependencies. Counts
        // therefore start at 1, and the first signal brings them to 2.
        computed.Value();
    }
    /// Reads again, and tells how many times it has run.
    int Runs()
    {
        // The computation runs again here if something it read has signalled since; otherwise the
        // cached value is returned and the count stays.
        computed.Value();
        return runs;
    }

private:
    // Members are initialised in this order: the computed value needs the lifetime, and its
    // function increments the run count, so both must come before it.
    Engine::LifetimeController lifetime;
    int runs = 0;
    Engine::Computed<int> computed;
};

/// The entries of a map as key and raw bytes, in their order.
std::vector<std::pair<std::string, Bytes>> Entries(const Bytes& map)
{
    MessagePack::Reader reader(map);
    std::vector<std::pair<std::string, Bytes>> entries;
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        std::string key = reader.ReadString();
        // The value is taken undecoded, so that tests can compare its exact encoding and not just
        // its meaning. It must be consumed before the next key can be read.
        const auto raw = reader.ReadRaw();
        entries.emplace_back(std::move(key), Bytes(raw.begin(), raw.end()));
    }
    return entries;
}

// Packs bytes by hand, so that an expectation does not depend on the node code under test.
Bytes Packed(const std::function<void(MessagePack::Writer&)>& write)
{
    MessagePack::Writer writer;
    write(writer);
    return writer.Bytes();
}

TEST(GameDataTest, FreshDataIsTheMapOfTwentyTwoAreasInOrder)
{
    const auto entries = Entries(Write(*FreshGameData()));
    std::vector<std::string> keys;
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    EXPECT_THAT(keys, ::testing::ElementsAre("properties", "user_stats", "units", "energy_data", "buffs", "combos",
                                             "constructions", "currencies", "drops", "items", "locations", "map_items",
                                             "maps", "npcs", "quests", "quest_steps", "skill_hits", "timed_effects",
                                             "trainings", "upgrades", "combo_slots", "item_slots"));
    // A repository without records still writes its "list" key, with an empty map as its value.
    const Bytes emptyRepo = Packed([](auto& w) {
        w.WriteMapHeader(1);
        w.WriteString("list");
        w.WriteMapHeader(0);
    });
    // The first four areas have shapes of their own; from index 4 on, each area is a plain
    // repository.
    for (std::size_t i = 4; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].second, emptyRepo) << entries[i].first;
    // Units are a repository with one more key after the list: the position, as an array of three
    // floats.
    EXPECT_EQ(entries[2].second, Packed([](auto& w) {
                  w.WriteMapHeader(2);
                  w.WriteString("list");
                  w.WriteMapHeader(0);
                  w.WriteString("player_position");
                  w.WriteArrayHeader(3);
                  for (int i = 0; i < 3; ++i)
                      w.WriteFloat(0);
              }));
    EXPECT_EQ(entries[0].second, Packed([](auto& w) {
                  w.WriteMapHeader(3);
                  for (const char* key : {"ints", "booleans", "floats"}) {
                      w.WriteString(key);
                      w.WriteMapHeader(0);
                  }
              }));
}

TEST(GameDataTest, RecordsHoldTheirDefaultsAndANeverSetTimeIsTheFirstInstantOfYearOne)
{
    const auto data = FreshGameData();
    bool created = false;
    // Asking for a record that does not exist creates it, so the values seen here are its
    // defaults.
    EXPECT_EQ(data->Quests->Lookup().GetOrCreate("q", created)->StepIndex->Value(), -1);
    EXPECT_EQ(data->Trainings->Lookup().GetOrCreate("t", created)->AllTimeProgress->Value(), 1.f);
    // A count of zero means that no session has begun yet, which is not the same as being in the
    // first one.
    EXPECT_FALSE(data->UserStats->IsFirstSession());
    data->UserStats->SessionsCount->SetValue(1);
    EXPECT_TRUE(data->UserStats->IsFirstSession());

    const auto energy = Entries(Write(*data->Energy));
    ASSERT_EQ(energy.size(), 2u);
    // 0xCA marks a float 32, and the four zero bytes after it are the value 0.
    EXPECT_EQ(energy[0].second, Bytes({0xCA, 0, 0, 0, 0}));
    const Bytes& time = energy[1].second;
    // One marker byte, one length byte, one type byte and 12 bytes of body make 15. The shorter
    // timestamp forms hold unsigned seconds since 1970, so an instant in year one needs this long
    // form with its signed seconds.
    ASSERT_EQ(time.size(), 15u) << "a 12-byte timestamp body";
    EXPECT_EQ(time[0], 0xC7);
    // Extension type -1 is the one that MessagePack reserves for timestamps.
    EXPECT_EQ(static_cast<std::int8_t>(time[2]), -1);

    const auto reread = FreshGameData();
    Read(*reread, Write(*data));
    EXPECT_EQ(reread->Energy->LastCollectTime->Value(), GameTime());
}

TEST(GameDataTest, NewRecordGuidsFollowTheSeedButNeverTakeAKeyThatTheDataHolds)
{
    const auto data = FreshGameData();
    // Seeds anew on each call, so every draw starts the same random sequence, and a difference
    // between draws can come only from the data.
    const auto draw = [&data](int count) {
        Engine::SeedRandom(5);
        std::vector<std::string> guids;
        for (int i = 0; i < count; ++i)
            guids.push_back(NewRecordGuid(data.get()));
        return guids;
    };
    const std::vector<std::string> first = draw(3);
    // The fixed 4 and the digit from 8 to b are the version and variant marks of a random UUID.
    EXPECT_THAT(first[0],
                ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(draw(3), first);
    EXPECT_NE(first[0], first[1]);

    // As after a restart with the same seed on a kept folder: the ids of the last run are in the data.
    data->Combos->Lookup().Create(first[0], true);
    // The three ids are spread over different collections, so the check for taken keys has to look
    // beyond a single one.
    data->Items->Lookup().Create(first[1], true);
    data->QuestSteps->Lookup().Create(first[2], true);
    for (const std::string& guid : draw(3))
        EXPECT_THAT(first, ::testing::Not(::testing::Contains(guid)));
}

/// Fills a tree with a node of every kind that the file holds: texts and none, flags, whole and fractional numbers,
/// a position, a time, and a record that is not saved.
void FillEveryKind(GameData& data)
{
    data.Properties->Ints().Create("kills", true)->Value->SetValue(1200);
    data.Properties->Booleans().Create("tutorial_done", true)->Value->SetValue(true);
    data.Properties->Floats().Create("music", true)->Value->SetValue(0.35f);
    // Below -32768, so it does not fit a signed 16-bit number. The whole numbers in this tree vary
    // in size because MessagePack has a different encoding for each range.
    data.UserStats->SessionsCount->SetValue(-40000);
    data.Units->Lookup().Create("player", true);
    data.Units->PlayerPosition->SetValue({1.5f, -2, 300});
    data.Energy->Amount->SetValue(121.8f);
    // The 656 milliseconds give the time a fraction, which the timestamp form for whole seconds
    // cannot hold.
    data.Energy->LastCollectTime->SetValue(
        GameTime::FromUtc(std::chrono::system_clock::from_time_t(1'798'000'000) + std::chrono::milliseconds(656)));
    auto& combo = *data.Combos->Lookup().Create("c0ffee00-0000-4000-8000-000000000001", true);
    combo.ComboKey->SetValue("combo_armL");
    combo.IsEquipped->SetValue(true);
    // Above 65535, so it needs 32 bits.
    combo.ComboId->SetValue(70000);
    combo.Rarity->SetValue(2);
    // This record must leave no trace in the bytes, although it sits in the same collection as a
    // saved one.
    data.Combos->Lookup().Create("enemy", false)->ComboKey->SetValue("not saved");
    data.Constructions->Lookup().Create("gym", true)->Level->SetValue(10);
    data.Currencies->Lookup().Create("coin", true)->Amount->SetValue(18439.25);
    auto& item = *data.Items->Lookup().Create("1ee7", true);
    // Forty characters exceed the 31 that MessagePack's shortest string form can hold, so the
    // longer header is covered too.
    item.ItemKey->SetValue(std::string(40, 'i'));
    item.IsEquipped->SetValue(true);
    item.Level->SetValue(300);
    item.OwnerUnit->SetValue("player");
    auto& quest = *data.Quests->Lookup().Create("quest_first", true);
    quest.StepIndex->SetValue(3);
    quest.Started->SetValue(true);
    auto& step = *data.QuestSteps->Lookup().Create("57e9", true);
    step.QuestStepKey->SetValue("kill_punks");
    step.Progress->SetValue(0.75f);
    data.Trainings->Lookup().Create("bar", true)->AllTimeProgress->SetValue(11);
    auto& upgrade = *data.Upgrades->Lookup().Create("home_bed_upgrade", true);
    upgrade.Exp->SetValue(20.5f);
    upgrade.Level->SetValue(5);
    // Left at its defaults, to cover a record that was created but never changed.
    data.ItemSlots->Lookup().Create("item_slot_head", true);
}

TEST(UserDataTreeTest, AFilledTreeWritesTheBytesThatEveryEarlierFileHas)
{
    const auto data = FreshGameData();
    FillEveryKind(*data);
    const Bytes bytes = Write(*data);
    // Taken from the file's form as it has always been written: a change here is a change of the file format.
    EXPECT_EQ(Engine::HexText(Engine::Md5::Of(bytes)), "9E4D38DDC9BBDD3A0D7EBD047427B02D") << MessagePack::Dump(bytes);

    const auto reread = FreshGameData();
    Read(*reread, bytes);
    // Writing the reread tree again gives the same bytes, so reading neither lost nor reordered
    // anything that is saved.
    EXPECT_EQ(Write(*reread), bytes);

    // A whole save carries exactly those bytes as its data.
    const auto root = UserDataRoot<GameData>::Create(
        [](const UserDataArguments& arguments) { return MakeNode<GameData>(arguments); });
    // A second tree, filled by the same function, must give the same bytes as the first.
    FillEveryKind(root->Value());
    MessagePack::Writer envelope;
    UserDataRoot<>::Serialize(*root, envelope);
    MessagePack::Reader reader(envelope.Bytes());
    // Stays empty if the envelope has no "data" key, and the comparison at the end then fails.
    // Values under other keys are skipped, so that the next read starts at a key.
    std::optional<Bytes> saved;
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left)
        if (reader.ReadString() == "data") {
            const auto raw = reader.ReadRaw();
            saved.emplace(raw.begin(), raw.end());
        } else
            reader.Skip();
    EXPECT_EQ(saved, bytes);
}

TEST(UserDataTreeTest, ANumberOrAPositionThatIsNotFiniteKeepsWhatItHeld)
{
    const auto data = FreshGameData();
    auto& coin = *data->Currencies->Lookup().Create("coin", true);
    auto& training = *data->Trainings->Lookup().Create("gym", true);
    coin.Amount->SetValue(12);
    training.Progress->SetValue(0.5f);
    data->Units->PlayerPosition->SetValue({1, 0, 2});
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The numbers are read on their own, but the position has two good parts around the bad one.
    // It must be refused as a whole: (1, 0, 2) stays, and 3 and 4 are not taken over.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), Infinity, -Infinity}) {
        Read(*coin.Amount, Packed([bad](auto& w) { w.WriteDouble(bad); }));
        Read(*training.Progress, Packed([bad](auto& w) { w.WriteFloat(bad); }));
        Read(*data->Units->PlayerPosition, Packed([bad](auto& w) {
            w.WriteArrayHeader(3);
            w.WriteFloat(3);
            w.WriteFloat(bad);
            w.WriteFloat(4);
        }));
        EXPECT_EQ(coin.Amount->Value(), 12) << bad;
        EXPECT_EQ(training.Progress->Value(), 0.5f) << bad;
        EXPECT_EQ(data->Units->PlayerPosition->Value(), Engine::Vec3(1, 0, 2)) << bad;
    }
}

TEST(UserDataTreeTest, ValuesThatAreMissingOrUnknownInTheFileAreKeptOrSkipped)
{
    // A record can be built without a tree around it, as long as it is given its key.
    const auto quest = MakeNode<QuestData>({nullptr, std::string("q"), true});
    quest->Started->SetValue(true);
    Read(*quest, Packed([](auto& w) {
        w.WriteMapHeader(2);
        // The unknown value is nested, a map with an array inside. Skipping must pass over all of
        // it, or "step_index" would not be read as the next key.
        w.WriteString("unknown");
        w.WriteMapHeader(1);
        w.WriteString("deep");
        w.WriteArrayHeader(2);
        w.WriteInteger(1);
        w.WriteString("x");
        w.WriteString("step_index");
        w.WriteInteger(4);
    }));
    EXPECT_EQ(quest->StepIndex->Value(), 4);
    // The bytes hold no value for this flag, so it keeps what was set before reading.
    EXPECT_TRUE(quest->Started->Value());
}

TEST(UserDataTreeTest, CollectionsKeepTheOrderOfCreationAndOfTheFile)
{
    const auto data = FreshGameData();
    auto& steps = data->QuestSteps->Lookup();
    // Deliberately unsorted: a collection ordered by key would put "0a9b" first, and one ordered
    // by hash would most likely differ as well.
    const std::vector<std::string> order = {"f3c1", "0a9b", "c772", "1d00", "b5e2"};
    for (const auto& key : order)
        steps.Create(key, true)->QuestStepKey->SetValue(key + "-step");

    const auto reread = FreshGameData();
    Read(*reread, Write(*data));
    std::vector<std::string> keys;
    for (const auto& [key, record] : reread->QuestSteps->Lookup())
        keys.push_back(key);
    EXPECT_EQ(keys, order);
    EXPECT_EQ(reread->QuestSteps->Get("c772").QuestStepKey->Value(), "c772-step");
}

TEST(UserDataTreeTest, UnsavedRecordsLiveInTheTreeButNotInTheFile)
{
    const auto data = FreshGameData();
    // The second argument decides whether the record is written; looking it up in the tree works
    // either way.
    data->Combos->Lookup().Create("enemy", false);
    data->Combos->Lookup().Create("player", true);
    EXPECT_TRUE(data->Combos->Lookup().ContainsKey("enemy"));
    const auto reread = FreshGameData();
    Read(*reread, Write(*data));
    EXPECT_FALSE(reread->Combos->Lookup().ContainsKey("enemy"));
    EXPECT_TRUE(reread->Combos->Lookup().ContainsKey("player"));
}

TEST(UserDataTreeTest, ReadingKeepsRecordsAndANilEntryLeavesItsDefaults)
{
    const auto repo = MakeNode<UserDataRepo<TrainingData>>({nullptr, std::nullopt, true});
    repo->Lookup().Create("kept", true)->Progress->SetValue(2);
    // The bytes name just one record, "read", and give nil as its content. The record is still
    // created, and "kept", which they do not mention, is not removed.
    Read(*repo, Packed([](auto& w) {
        w.WriteMapHeader(1);
        w.WriteString("list");
        w.WriteMapHeader(1);
        w.WriteString("read");
        w.WriteNil();
    }));
    EXPECT_EQ(repo->Get("kept").Progress->Value(), 2.f);
    EXPECT_EQ(repo->Get("read").AllTimeProgress->Value(), 1.f);
}

TEST(UserDataTreeTest, MisuseRaisesItsErrors)
{
    const auto data = FreshGameData();
    // The first call creates the record; the second one throws because the key is taken.
    EXPECT_THROW(data->Items->Lookup().Create("a", true);
                 data->Items->Lookup().Create("a", true), std::invalid_argument);
    // Get does not create what it misses, unlike GetOrCreate.
    EXPECT_THROW(data->Items->Get("missing"), std::out_of_range);
    // "units" is already the key of one of the data's own areas, and sibling nodes may not share a
    // key.
    EXPECT_THAT([&] { data->MakeChild<UserDataVal<int>>("units"); },
                ::testing::ThrowsMessage<std::logic_error>(::testing::HasSubstr("Duplicated key 'units' in")));
    EXPECT_THAT(
        [&] {
            // A plain value is a leaf, so naming it as the parent fails while the new node is
            // being built.
            MakeNode<UserDataVal<int>>({data->Energy->Amount.get(), std::string("x"), true});
        },
        ::testing::ThrowsMessage<std::logic_error>(::testing::StrEq("No children allowed")));
    Bytes wrongType = Packed([](auto& w) {
        w.WriteMapHeader(1);
        w.WriteString("energy_data");
        // Nil is accepted for a record in a list, but an area must be a map, so here it is an
        // error.
        w.WriteNil();
    });
    EXPECT_THROW(Read(*data, wrongType), MessagePack::Error);
}

TEST(UserDataTreeTest, WritesNotifyEvenWhenEqualAndReadingTheFileNeverDoes)
{
    const auto data = FreshGameData();
    auto& amount = *data->Energy->Amount;
    RecomputeCounter readsAmount([&] { return static_cast<int>(amount.Value()); });
    auto& currencies = data->Currencies->Lookup();
    RecomputeCounter readsCount([&] { return static_cast<int>(currencies.Count()); });

    // Zero is what the amount already holds, yet the write signals and the count goes from 1 to 2.
    amount.SetValue(0);
    EXPECT_EQ(readsAmount.Runs(), 2) << "an equal write notifies";
    const auto coin = currencies.Create("coin", true);
    EXPECT_EQ(readsCount.Runs(), 2);
    coin->Amount->SetValue(5);
    EXPECT_EQ(readsCount.Runs(), 2) << "a value inside a record is not the collection";
    // Nothing is removed, so nothing is signalled. The value dictionary in the next test behaves
    // differently.
    EXPECT_FALSE(currencies.Remove("gem"));
    EXPECT_EQ(readsCount.Runs(), 2);
    EXPECT_TRUE(currencies.Remove("coin"));
    EXPECT_EQ(readsCount.Runs(), 3);

    const auto source = FreshGameData();
    source->Energy->Amount->SetValue(9);
    source->Currencies->Lookup().Create("gem", true);
    // Reading changes the amount from 0 to 9 and adds "gem", but both counts stay. A computation
    // over the tree therefore keeps its cached result after a load until something it reads
    // signals.
    Read(*data, Write(*source));
    EXPECT_EQ(readsAmount.Runs(), 2);
    EXPECT_EQ(readsCount.Runs(), 3);
    // Asked directly, the node does give the value that was read.
    EXPECT_EQ(amount.Value(), 9.f);
}

TEST(UserDataTreeTest, ValueCollectionsSignalEveryChangeAndReadNilAsEmpty)
{
    const auto dictionary = MakeNode<UserDataDictVal<int>>({nullptr, std::string("d"), true});
    const auto list = MakeNode<UserDataListVal<float>>({nullptr, std::string("l"), true});
    // Runs of the dictionary's counter: 1 at the start, 2 and 3 after the two adds, still 3 after
    // the refused one, 4 after the remove.
    RecomputeCounter readsDictionary([&] { return static_cast<int>(dictionary->Count()); });
    RecomputeCounter readsList([&] { return static_cast<int>(list->Count()); });
    dictionary->Add("b", 2);
    EXPECT_EQ(readsDictionary.Runs(), 2);
    dictionary->Add("a", 1);
    EXPECT_THROW(dictionary->Add("a", 3), std::invalid_argument);
    EXPECT_EQ(readsDictionary.Runs(), 3) << "a failed add signals nothing";
    EXPECT_FALSE(dictionary->Remove("missing"));
    EXPECT_EQ(readsDictionary.Runs(), 4) << "a remove signals even when nothing was removed";
    list->Add(1.5f);
    EXPECT_EQ(readsList.Runs(), 2);
    // The list has no 7, but as with the dictionary the attempt alone signals.
    EXPECT_FALSE(list->Remove(7.f));
    EXPECT_EQ(readsList.Runs(), 3);
    EXPECT_EQ(dictionary->Keys(), (std::vector<std::string>{"b", "a"}));

    const auto copy = MakeNode<UserDataDictVal<int>>({nullptr, std::string("d"), true});
    Read(*copy, Write(*dictionary));
    EXPECT_EQ(copy->Keys(), (std::vector<std::string>{"b", "a"}));
    // The copy holds two entries at this point, and nil clears them. For a whole collection of
    // values nil means empty, whereas a nil record keeps its defaults.
    Read(*copy, Packed([](auto& w) { w.WriteNil(); }));
    EXPECT_EQ(copy->Count(), 0u);
    // The list holds plain values and not nodes, so it refuses a child.
    EXPECT_THROW(list->AddChild("x", nullptr), std::logic_error);
}

} // namespace
} // namespace Content::Scripts::DataModels
