/*
 * Calls small helpers of the legacy core code directly and compares their exact results: name
 * tables, service slots, rebuilt dictionaries, weighted picks, change logs, stat tables, saved
 * values and duration text. The plain tests build what they need in their own bodies. The
 * saved-variable tests meet in the Preferences store: one object writes under a key, another with
 * the same key reads it, so the order of statements inside them matters.
 */
#include "engine/platform/Preferences.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/ChangeSets.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GameData.h"
#include "legacy/core/RandomUtils.h"
#include "legacy/core/RawImageExtensions.h"
#include "legacy/core/SavedVar.h"
#include "legacy/core/SerializableCollections.h"
#include "legacy/core/TimeFormatterLocalized.h"
#include "legacy/core/UserDataRoot.h"
#include "legacy/models/stats/StatParameters.h"
#include "support/EngineTest.h"

namespace Content::Scripts::Utils {
namespace {

namespace Preferences = Engine::Preferences;
using DataModels::GameData;
using Quillmore::Numerics::TimeSpan;

enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };

TEST(LegacyUtilitiesTest, EnumTablesGoInValueOrderAndMatchNamesExactly)
{
    EXPECT_EQ(EnumNames<Rarity>::GetName(Rarity::Rare), "Rare");
    EXPECT_EQ(EnumNames<Rarity>::GetValue("Rare"), Rarity::Rare);
    // Lookup by name is case-sensitive, and an unknown name throws instead of falling back to some
    // default value.
    EXPECT_THROW(EnumNames<Rarity>::GetValue("rare"), std::out_of_range);
    EXPECT_EQ(EnumNames<Rarity>::NameToEnum().begin()->first, "Common");
    EXPECT_EQ(EnumNames<Rarity>::EnumToName().at(Rarity::Legendary), "Legendary");
}

TEST(LegacyUtilitiesTest, TheOlderSlotsAreApartFromTheLiveOnes)
{
    // A type local to this test gives both Service templates a slot of their own that no other
    // code can have filled, so the null check on the other one means something.
    struct Shared {};
    Service<Shared>::Set(std::make_shared<Shared>());
    EXPECT_NE(Service<Shared>::Get(), nullptr);
    EXPECT_EQ(Vardello::Service<Shared>::Get(), nullptr);
    Service<Shared>::Set(nullptr);
    EXPECT_EQ(Service<Shared>::Get(), nullptr);
}

TEST(LegacyUtilitiesTest, PairListsRebuildFromTheShorterListAndKeepTheirOrder)
{
    PairListDictionary<std::string, int> units;
    // Pairs are joined up to the shorter list: punk-1, boss-2, punk-3. The fourth key has no value
    // and is dropped, and the repeated key overwrites its value but keeps its first place, which
    // leaves two entries.
    units.keyData = {"punk", "boss", "punk", "spare"};
    units.valueData = {1, 2, 3};
    units.OnAfterDeserialize();
    EXPECT_EQ(units.size(), 2u);
    EXPECT_EQ(units.at("punk"), 3);
    EXPECT_EQ(units.keyData.size(), 4u) << "the lists are left as they are";
    units["girl"] = 4;
    // Saving refills both lists from the dictionary, so the duplicate and the unmatched key
    // disappear and the new key comes last.
    units.OnBeforeSerialize();
    EXPECT_EQ(units.keyData, (std::vector<std::string>{"punk", "boss", "girl"}));
    EXPECT_EQ(units.valueData, (std::vector<int>{3, 2, 4}));

    const SerializableListWrapper<std::string> wrapper({"a", "b"});
    EXPECT_EQ(wrapper.ToJson(), R"({"list":["a","b"]})");
    EXPECT_EQ(SerializableListWrapper<std::string>::FromJson(wrapper.ToJson()).ToList(), wrapper.ToList());
}

TEST(LegacyUtilitiesTest, WeightedPicksGiveBoundariesToTheLowerIndex)
{
    const std::vector<float> weights = {1, 0, 1};
    const std::function<float(const float&)> weight = [](const float& w) { return w; };
    // The weights total 2, so 0.5 falls at 1.0, exactly where the first interval ends, and goes to
    // index 0. At 0.75 the point is 1.5, beyond the zero-width entry, so index 2 is picked.
    // Addresses are compared because the two outer weights are equal and their values could not
    // tell them apart.
    EXPECT_EQ(&RandomUtils::GetRandomElementWithIntervals(weights, weight, 0.5f), &weights[0]);
    EXPECT_EQ(&RandomUtils::GetRandomElementWithIntervals(weights, weight, 0.75f), &weights[2]);
    const std::vector<float> zeros = {0, 0};
    // Without a positive total the first element is still returned; it is the empty list below
    // that throws.
    EXPECT_EQ(&RandomUtils::GetRandomElementWithIntervals(zeros, weight, 0.3f), &zeros[0]);
    const std::vector<float> negative = {-1, -2};
    EXPECT_EQ(&RandomUtils::GetRandomElementWithIntervals(negative, weight, 0.5f), &negative[0]);
    EXPECT_THROW(RandomUtils::GetRandomElementWithIntervals(std::vector<float>{}, weight, 0.5f), std::invalid_argument);
    // The outcomes at a chance of zero and above one must not depend on the draw, so each is
    // repeated to make a stray result likely to show.
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(RandomUtils::Roll(0.f));
        EXPECT_FALSE(RandomUtils::Roll(Quillmore::Numerics::BigDouble(0)));
        EXPECT_TRUE(RandomUtils::Roll(1.5f));
    }
}

TEST(LegacyUtilitiesTest, ChangeSetsRecordPathsFromTheRootValueDown)
{
    const auto root = DataModels::DataVariants::UserDataRoot<GameData>::Create(
        [](const DataModels::UserDataArguments& arguments) { return DataModels::MakeNode<GameData>(arguments); });
    const auto coin = root->Value().Currencies->Lookup().Create("coin", true);
    coin->Amount->SetValue(12.5);

    DataModels::Base::UdDebugStringDataChangeSet text;
    text.Update(*coin->Amount);
    text.Delete(*coin);
    // A path ends at the node passed in: the amount for the update, the whole coin entry for the
    // delete. Only the update carries a value.
    EXPECT_EQ(text.Stringify(), " + currencies/list/coin/amount/ = 12.5\n - currencies/list/coin/\n");

    DataModels::Base::UdMessagePackDataChangeSet journal(SerializerOptions::Default());
    MessagePack::Writer empty;
    journal.WriteTo(empty);
    // An empty journal still writes an array header, which for zero entries is the single
    // MessagePack byte 0x90.
    EXPECT_EQ(empty.Bytes(), std::vector<std::uint8_t>{0x90});
    journal.Update(*coin->Amount);
    // Recording the same node again adds a second entry instead of merging with the first, hence
    // three entries in all.
    journal.Update(*coin->Amount);
    journal.Delete(*coin);
    MessagePack::Writer output;
    journal.WriteTo(output);
    // Writing does not use up the journal. The second call appends an identical copy, and the two
    // passes below read one copy each.
    journal.WriteTo(output);
    MessagePack::Reader reader(output.Bytes());
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(reader.ReadArrayHeader(), 3u);
        for (int update = 0; update < 2; ++update) {
            // An entry is one flat array: the verb, four path keys and the value make six.
            ASSERT_EQ(reader.ReadArrayHeader(), 6u);
            EXPECT_EQ(reader.ReadString(), "add");
            for (const char* key : {"currencies", "list", "coin", "amount"})
                EXPECT_EQ(reader.ReadString(), key);
            EXPECT_EQ(reader.ReadFloat(), 12.5);
        }
        // A delete has the verb, three path keys and a nil where an update has its value, so five.
        // The keys must still be read to bring the reader to that nil.
        ASSERT_EQ(reader.ReadArrayHeader(), 5u);
        EXPECT_EQ(reader.ReadString(), "del");
        for (int key = 0; key < 3; ++key)
            reader.ReadString();
        EXPECT_TRUE(reader.TryReadNil());
    }
}

TEST(LegacyUtilitiesTest, TheMainStatsDescribeTheirInfluenceInOrder)
{
    using Stats::StatParameters;
    const auto descriptions = CoreConstants::Stats::Descriptions();
    std::vector<StatParameters> order;
    for (const auto& [stat, text] : descriptions)
        order.push_back(stat);
    // The keys were copied in iteration order, so this fails on a changed order as well as on a
    // missing stat.
    EXPECT_EQ(order, (std::vector{StatParameters::Strength, StatParameters::Agility, StatParameters::Intelligence,
                                  StatParameters::Stamina}));
    EXPECT_EQ(descriptions.at(StatParameters::Agility), "Agility (+{0}% Evasion)");
    const auto formulas = CoreConstants::Stats::InfluenceFormula();
    // The samples fit 5 per point of strength (3 gives 15), 2 per point of agility (3 gives 6) and
    // 10 per point of stamina (0.5 gives 5).
    EXPECT_EQ(formulas.at(StatParameters::Strength)(3), 15);
    EXPECT_EQ(formulas.at(StatParameters::Agility)(3), 6);
    EXPECT_EQ(formulas.at(StatParameters::Stamina)(0.5), 5);
    EXPECT_EQ(CoreConstants::Combos::EIGHTH_SPAWNER_ARM_L_ARM_R, "combo_3_spawner_LegR");
    EXPECT_EQ(CoreConstants::FirstPlayerData::PRESET_COMBOS[3], "combo_leg_jump_spin");
}

TEST(LegacyUtilitiesTest, AGlyphRectangleBecomesFractionsOfItsSheet)
{
    // Each number is divided by the sheet's size on its axis: 128/256, 64/256, 64/256 and 32/256.
    // These are exact in binary, so plain equality works, and y is not flipped.
    const Engine::Rect uv = RawImageExtensions::GetUvRect({128, 64, 64, 32}, {256, 256});
    EXPECT_EQ(uv.x, 0.5f);
    EXPECT_EQ(uv.y, 0.25f);
    EXPECT_EQ(uv.width, 0.25f);
    EXPECT_EQ(uv.height, 0.125f);
}

class SavedVarTest : public Testing::EngineTest {};

TEST_F(SavedVarTest, DefaultsAreWrittenOnlyWithAutoSaveAndEveryAssignmentWritesThrough)
{
    // The last argument is auto-save. When it is off, the default lives in the object alone and no
    // key appears in the store.
    const SavedInt quiet("quiet", 4, false);
    EXPECT_FALSE(SavedInt::Exist("quiet"));
    SavedInt loud("spawner_g_unit_punk_amount_3", 3, true);
    EXPECT_EQ(Preferences::GetInt("spawner_g_unit_punk_amount_3"), 3);
    loud.SetValue(5);
    // The stored 5 wins over the default 3 given to this second variable.
    EXPECT_EQ(SavedInt("spawner_g_unit_punk_amount_3", 3, true).Value(), 5);
    // Reset removes the key and goes back to the default in memory, without storing that default
    // again even though auto-save is on.
    loud.Reset();
    EXPECT_FALSE(SavedInt::Exist("spawner_g_unit_punk_amount_3"));
    EXPECT_EQ(loud.Value(), 3);
    EXPECT_EQ(quiet.Value(), 4);
}

TEST_F(SavedVarTest, TextEncodingsReadBackAndBadTextFails)
{
    // The temporary is needed only for its constructor, which stores the default as decimal text.
    // The read below passes 0 as its default, so -5 can only have come from the store.
    SavedLong(std::string("timer"), -5, true);
    EXPECT_EQ(Preferences::GetString("timer"), "-5");
    EXPECT_EQ(SavedLong("timer", 0, false).Value(), -5);
    SavedDouble("precise", 0.1234567890123456789, true);
    // The text form keeps 15 significant digits, so a double may come back slightly rounded.
    EXPECT_EQ(SavedDouble("precise", 0, false).Value(), 0.123456789012346);
    SavedVector3("place", {1.1f, -2, 3.25f}, true);
    EXPECT_EQ(SavedVector3("place", {}, false).Value(), Engine::Vec3(1.1f, -2, 3.25f));
    SavedListString list("names", {"a", "b"}, false);
    // Nothing is stored under this key yet, so restoring leaves the default list in place.
    list.ForceRestore();
    EXPECT_EQ(list.Value(), (std::vector<std::string>{"a", "b"}));
    list.ForceSave();
    EXPECT_EQ(Preferences::GetString("names"), R"({"list":["a","b"]})");

    Preferences::SetString("flag", " true ");
    // Reading accepts lower case and surrounding spaces, while writing produces a capitalised
    // word.
    EXPECT_TRUE(SavedBool("flag", false, false).Value());
    SavedBool("written", true, true);
    EXPECT_EQ(Preferences::GetString("written"), "True");
    Preferences::SetString("flag", "yes");
    EXPECT_THROW(SavedBool("flag", false, false), std::invalid_argument);
    Preferences::SetString("timer", "12x");
    SavedLong timer("other", 1, false);
    // The stored text is parsed in the constructor, which throws here. Trailing characters make it
    // bad text; it is not read as 12.
    EXPECT_THROW(SavedLong("timer", 0, false), std::invalid_argument);
}

TEST_F(SavedVarTest, LocalisedDurationsLeadWithTheLargestAllowedUnit)
{
    auto formatter = TimeFormatterLocalized::Default();
    // With days and hours both off, everything goes into seconds: 30 times 3600 is 108000.
    EXPECT_EQ(formatter.GetLocalizedTime(TimeSpan::FromHours(30)), "108000s");
    EXPECT_EQ(formatter.seconds, 108000);
    const TimeSpan dayAndFive = TimeSpan::FromDays(1) + TimeSpan::FromMinutes(5);
    formatter.showDays = true;
    formatter.showHours = true;
    // The day form goes down to hours. Zero hours are left out, and the five minutes are too small
    // a unit to be shown.
    EXPECT_EQ(formatter.GetLocalizedTime(dayAndFive), "1d");
    // The day forms leave every component of the span in the scratch values, not those of the call before.
    EXPECT_EQ(formatter.seconds, 0);
    EXPECT_EQ(formatter.GetLocalizedTime(TimeSpan::FromDays(2) + TimeSpan::FromHours(3) + TimeSpan::FromSeconds(7)),
              "2d 3h");
    EXPECT_EQ(formatter.seconds, 7);
    formatter.showDays = false;
    // Without days, the whole day is carried into the hours, and minutes become the second unit.
    EXPECT_EQ(formatter.GetLocalizedTime(dayAndFive), "24h 5m");
    EXPECT_EQ(formatter.hours, 24);
    EXPECT_EQ(formatter.minutes, 5);
    EXPECT_EQ(formatter.GetLocalizedTime(TimeSpan::FromSeconds(0.5)), "0s");
    EXPECT_EQ(formatter.seconds, 0);
    // A negative span is shown as zero, not with a minus sign.
    EXPECT_EQ(formatter.GetLocalizedTime(TimeSpan::FromSeconds(-30)), "0s");
}

} // namespace
} // namespace Content::Scripts::Utils
