#include "engine/reactive/Atom.h"
#include "legacy/core/GameData.h"
#include "legacy/core/KeyedParentModels.h"

#include <gmock/gmock.h>

namespace Content::Scripts::DataModels {
namespace {

using ::testing::ElementsAre;

struct ThingEntry : Entry {
    int power = 0;
};
using ThingConfig = Config<ThingEntry>;

/// A child that records what happened to it.
class ThingModel final : public ChildModel<ThingEntry, TrainingData> {
public:
    // The journal is the parent's own list, held by reference, so the lines of parent and children
    // stand in one sequence.
    ThingModel(Engine::Lifetime lifetime, std::shared_ptr<const ThingEntry> entry, std::shared_ptr<TrainingData> data,
               std::vector<std::string>& journal)
        : ChildModel(std::move(lifetime), std::move(entry), std::move(data)), journal(journal)
    {
    }
    void OnInitialize() override { journal.push_back("init " + Key()); }
    void OnDispose() override { journal.push_back("dispose " + Key()); }
    // Adds up the time passed in, so a test can tell that the parent's update reached the child
    // and with what delta.
    void OnUpdate(float deltaTime) override { updates += deltaTime; }

    float updates = 0;

private:
    std::vector<std::string>& journal;
};

class ThingsModel final : public SingleKeyedParentModel<ThingModel, ThingEntry, TrainingData> {
public:
    ThingsModel(Engine::Lifetime lifetime, std::shared_ptr<const ThingConfig> config, GameData& data)
        : SingleKeyedParentModel(std::move(lifetime), std::move(config), data.Trainings->Lookup())
    {
        // With this on, the start makes a record for an entry that has none and passes each
        // entry's record to ConfigureData.
        SetAutoConfigureData(true);
    }
    void RegisterService() override { StoreIn<ThingsModel>(); }
    void RegisterFactory() override
    {
        SetChildFactory([this](Engine::Lifetime lifetime, auto entry, auto record) {
            return std::make_shared<ThingModel>(std::move(lifetime), std::move(entry), std::move(record), journal);
        });
    }
    // Writes the power only into a record that was just made, so progress that was already saved
    // survives later starts.
    void ConfigureData(const ThingEntry& entry, TrainingData& record, bool created) override
    {
        journal.push_back((created ? "new " : "old ") + entry.key);
        if (created)
            record.Progress->SetValue(static_cast<float>(entry.power));
    }

    std::vector<std::string> journal;
};

/// Keyed by guid, with the configuration key in the record.
class StepModel final : public ChildModel<ThingEntry, QuestStepData> {
public:
    using ChildModel::ChildModel;
};

class StepsModel final : public MultiKeyedParentModel<StepModel, ThingEntry, QuestStepData> {
public:
    // The last argument tells the parent which entry a record belongs to. A record with no step
    // key counts as having an empty one, which matches no entry in these tests.
    StepsModel(Engine::Lifetime lifetime, std::shared_ptr<const ThingConfig> config, GameData& data)
        : MultiKeyedParentModel(std::move(lifetime), std::move(config), data.QuestSteps->Lookup(),
                                [](const QuestStepData& record) { return record.QuestStepKey->Value().value_or(""); })
    {
    }
    void RegisterService() override { StoreIn<StepsModel>(); }
    void RegisterFactory() override
    {
        SetChildFactory([](Engine::Lifetime lifetime, auto entry, auto record) {
            return std::make_shared<StepModel>(std::move(lifetime), std::move(entry), std::move(record));
        });
    }
};

// Power is the position counted from one: for a and b, a gets 1 and b gets 2. This is the number
// that ConfigureData copies into a new record's progress.
std::shared_ptr<ThingConfig> ConfigOf(std::initializer_list<const char*> keys)
{
    auto config = std::make_shared<ThingConfig>();
    int power = 0;
    for (const char* key : keys) {
        ThingEntry entry;
        entry.key = key;
        entry.power = ++power;
        config->entries.push_back(entry);
    }
    return config;
}

// Setup has to come before initialisation: it takes the registration steps, and OnInitialize needs
// the child factory by the time it makes children.
template <class Parent>
std::shared_ptr<Parent> Start(const Engine::Lifetime& lifetime, std::shared_ptr<ThingConfig> config, GameData& data)
{
    auto parent = std::make_shared<Parent>(lifetime, std::move(config), data);
    parent->SetupInternal();
    parent->OnInitialize();
    return parent;
}

// Takes the key of the record, not of the entry, so for steps it yields guids.
template <class Children>
std::vector<std::string> KeysOf(const Children& children)
{
    std::vector<std::string> keys;
    for (const auto& child : children)
        keys.push_back(*child->Data().Key());
    return keys;
}

class ModelFrameworkTest : public ::testing::Test {
protected:
    // Declared before the lifetime, so it is destroyed after it: whatever ends with the lifetime
    // can still reach the records.
    std::shared_ptr<GameData> data = MakeNode<GameData>({nullptr, std::nullopt, true});
    Engine::LifetimeController lifetime;
};

TEST_F(ModelFrameworkTest, AutomaticConfigurationMakesRecordsOnceAndChildrenInOrder)
{
    auto things = Start<ThingsModel>(lifetime, ConfigOf({"a", "b"}), *data);
    // Both records are configured before the first child is initialised.
    EXPECT_THAT(things->journal, ElementsAre("new a", "new b", "init a", "init b"));
    EXPECT_EQ(things->Get("b").Data().Progress->Value(), 2.f);
    EXPECT_THAT([&] { things->Get("c"); }, ::testing::ThrowsMessage<std::logic_error>(
                                               ::testing::StrEq("Model of type ThingModel with key 'c' not exists")));
    things->OnUpdate(0.5f);
    EXPECT_EQ(things->Get("a").updates, 0.5f);

    // The next start, over the saved records and one whose entry has gone.
    data->Trainings->Lookup().Create("retired", true);
    // A lifetime of its own lets the second parent run over the same data while the first still
    // exists.
    Engine::LifetimeController next;
    auto again = Start<ThingsModel>(next, ConfigOf({"b", "a"}), *data);
    // Configuration follows the new entry order, b then a, but the children come up a then b, as
    // the records were first made.
    EXPECT_THAT(again->journal, ElementsAre("old b", "old a", "init a", "init b"));
    EXPECT_EQ(again->TryGet("retired"), nullptr);
    EXPECT_TRUE(data->Trainings->Lookup().ContainsKey("retired"));
}

TEST_F(ModelFrameworkTest, DeletingARecordEndsItsChild)
{
    auto things = Start<ThingsModel>(lifetime, ConfigOf({"a", "b"}), *data);
    // Holding the child keeps it alive after the parent lets go of it, so its ended lifetime can
    // be inspected.
    const auto child = things->TryGet("a");
    EXPECT_TRUE(things->TryDelete("a"));
    EXPECT_TRUE(child->Lifetime().IsDisposed());
    EXPECT_EQ(things->journal.back(), "dispose a");
    EXPECT_THAT(KeysOf(things->Values()), ElementsAre("b"));
    EXPECT_FALSE(things->TryDelete("a"));
}

TEST_F(ModelFrameworkTest, ProcessEachReachesPresentAndLaterChildrenWhileItsLifetimeLasts)
{
    auto steps = Start<StepsModel>(lifetime, ConfigOf({"x", "y"}), *data);
    const auto fill = [](const char* key) { return [key](QuestStepData& step) { step.QuestStepKey->SetValue(key); }; };
    steps->CreateData("g1", fill("x"));

    std::vector<std::string> seen;
    // Kept behind a pointer so that the reset below can end the watch in the middle of the test.
    auto watching = std::make_unique<Engine::LifetimeController>();
    steps->ProcessEachWithKey(*watching, "x", [&](const auto& step) { seen.push_back(*step->Data().Key()); });
    steps->ProcessEachWithKey(*watching, "", [&](const auto&) { seen.push_back("empty key"); });
    steps->CreateData("g2", fill("y"));
    steps->CreateData("g3", fill("x"));
    watching.reset();
    steps->CreateData("g4", fill("x"));
    // g1 was there before the watch and g3 came during it; g2 has another key, g4 came after the
    // reset, and the watch on the empty key never fired.
    EXPECT_THAT(seen, ElementsAre("g1", "g3"));

    std::vector<std::string> walked;
    for (const auto& step : steps->EnumerateByKey("x"))
        walked.push_back(*step->Data().Key());
    EXPECT_THAT(walked, ElementsAre("g1", "g3", "g4"));
    EXPECT_EQ(steps->TryGetByGuid("g2")->Key(), "y");
    EXPECT_THROW(steps->GetByGuid("g9"), std::logic_error);
    // No entry is called z, so the record is made but gets no child.
    steps->CreateData("orphan", fill("z"));
    EXPECT_EQ(steps->TryGetByGuid("orphan"), nullptr);
}

TEST_F(ModelFrameworkTest, AComputationOverTheChildrenFollowsOnlyRealChanges)
{
    auto steps = Start<StepsModel>(lifetime, ConfigOf({"x"}), *data);
    int evaluations = 0;
    Engine::Computed<std::size_t> count(lifetime, [&] {
        ++evaluations;
        return steps->Values().size();
    });
    EXPECT_EQ(count.Value(), 0u);
    steps->CreateData("g1", [](QuestStepData& step) { step.QuestStepKey->SetValue("x"); });
    EXPECT_EQ(count.Value(), 1u);
    steps->CreateData("orphan", {});
    EXPECT_EQ(count.Value(), 1u);
    // One evaluation gave the first 0 and one followed g1, which makes 2. The orphan gets no
    // child, so the list did not change; deleting g1 brings the third.
    EXPECT_EQ(evaluations, 2) << "a reconciliation that changed nothing wakes nobody";
    steps->TryDelete("g1");
    EXPECT_EQ(count.Value(), 0u);
    EXPECT_EQ(evaluations, 3);
}

TEST_F(ModelFrameworkTest, AMissingConfigurationIsReadAsAnEmptyOne)
{
    data->Trainings->Lookup().Create("saved", true);
    auto things = Start<ThingsModel>(lifetime, nullptr, *data);
    EXPECT_TRUE(things->GetConfig().Entries().empty());
    EXPECT_TRUE(things->Values().empty());
    // Without entries the saved record has no child, yet it is not deleted.
    EXPECT_TRUE(data->Trainings->Lookup().ContainsKey("saved"));
}

TEST_F(ModelFrameworkTest, AChildFactoryThatIsMissingIsAnError)
{
    class Unready final : public SingleKeyedParentModel<ThingModel, ThingEntry, TrainingData> {
    public:
        using SingleKeyedParentModel::SingleKeyedParentModel;
        void RegisterService() override {}
        void RegisterFactory() override {}
    };
    auto parent = std::make_shared<Unready>(lifetime, ConfigOf({"a"}), data->Trainings->Lookup());
    parent->SetupInternal();
    // This parent does not turn on automatic configuration, so the record is made by hand; it
    // gives OnInitialize a child to make and so a need for the factory.
    data->Trainings->Lookup().Create("a", true);
    EXPECT_THAT([&] { parent->OnInitialize(); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq("ChildFactory is null")));
}

} // namespace
} // namespace Content::Scripts::DataModels
