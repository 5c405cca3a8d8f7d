#include "engine/character/Character.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/PlayerCharacter.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestStepKinds.h"
#include "legacy/models/units/UnitsModel.h"

#include <list>

namespace Content::Scripts::DataModels {
namespace {

/// A unit of the scene as the steps see it: a kind, the drop of its spawner, a place and a death event.
class StandInUnit final : public IQuestTargetUnit {
public:
    StandInUnit(std::shared_ptr<UnitModel> model, std::string dropKey, Engine::Vec3 position)
        : model(std::move(model)), dropKey(std::move(dropKey)), position(position)
    {
    }
    std::shared_ptr<UnitModel> KindModel() const override { return model; }
    std::string SpawnerDropKey() const override { return dropKey; }
    Engine::Vec3 Position() const override { return position; }
    void SubscribeDeath(const Engine::Tracked& owner, std::function<void(IQuestTargetUnit&)> handler) override
    {
        // Filed under the owner, so unsubscribing needs no handler to compare.
        died.Subscribe(owner, std::move(handler));
    }
    void UnsubscribeDeath(const Engine::Tracked& owner) override { died.Unsubscribe(owner); }

    // Public so that the registry can raise it in Kill.
    Engine::Event<IQuestTargetUnit&> died;

private:
    std::shared_ptr<UnitModel> model;
    std::string dropKey;
    Engine::Vec3 position;
};

/// The registry of the scene's units.
class StandInUnits final : public IQuestTargetUnits {
public:
    // The pointers stay owned by the registry and are valid until their unit is removed.
    std::vector<IQuestTargetUnit*> Units() const override
    {
        std::vector<IQuestTargetUnit*> all;
        for (const auto& unit : units)
            all.push_back(unit.get());
        return all;
    }
    StandInUnit& Add(const std::string& kind, std::string dropKey = {}, Engine::Vec3 position = {})
    {
        auto model = Utils::Service<UnitsModel>::Require().TryGet(kind);
        StandInUnit& unit = *units.emplace_back(std::make_unique<StandInUnit>(model, std::move(dropKey), position));
        // Raised after the unit is in the list, so a handler that asks for the units finds the new
        // one too.
        OnUnitRegister.Raise(unit);
        return unit;
    }
    // Listeners are told while the unit still exists and can be read or unsubscribed from; after
    // this call the reference is dangling.
    void Remove(StandInUnit& unit)
    {
        OnUnitUnregister.Raise(unit);
        units.remove_if([&](const auto& each) { return each.get() == &unit; });
    }
    /// As the scene ends.
    void Clear()
    {
        // Takes the front each time, because Remove erases from the list and would invalidate an
        // iterator over it.
        while (!units.empty())
            Remove(*units.front());
    }
    // Raises the death event and nothing more: the unit stays registered, so the same unit can die
    // twice, as the first test needs.
    static void Kill(StandInUnit& unit) { unit.died.Raise(unit); }

private:
    std::list<std::unique_ptr<StandInUnit>> units;
};

// The player from whose place the steps measure distance; creating it also creates its character
// in the scene.
class StandingPlayer final : public IPlayerCharacter {
public:
    Engine::Vec3 Position() const override { return character->Object().Position(); }
    Engine::Character& Character() override { return *character; }

private:
    Engine::Ref<Engine::Character> character = &Engine::SceneObject::Create("Player").Add<Engine::Character>();
};

class QuestStepKindsTest : public Testing::LegacyModelsTest {
protected:
    void SetUp() override
    {
        // The base comes first, since the player's object is made in its scene; TearDown withdraws
        // both services before the base ends.
        LegacyModelsTest::SetUp();
        Utils::Service<IQuestTargetUnits>::Set(units);
        Utils::Service<IPlayerCharacter>::Set(std::make_shared<StandingPlayer>());
    }
    void TearDown() override
    {
        Utils::Service<IQuestTargetUnits>::Set(nullptr);
        Utils::Service<IPlayerCharacter>::Set(nullptr);
        LegacyModelsTest::TearDown();
    }
    // Looked up on every call, so the helpers below keep working after a restart has replaced the
    // models.
    QuestModel& Quest() const { return Model<QuestsModel>().Get("quest_first"); }
    std::int32_t Marks(const std::string& kind) const { return Model<UnitsModel>().Get(kind).QuestTargetCounter; }
    std::vector<std::string> Pointers() const
    {
        // Empties the queue as it reads, so a second call returns just what was queued in between.
        std::vector<std::string> guids;
        std::string guid;
        while (Model<QuestStepsModel>().TryDequeuePointerCreation(guid))
            guids.push_back(guid);
        return guids;
    }
    std::vector<std::string> Guids() const
    {
        std::vector<std::string> guids;
        for (const auto& step : Quest().Steps())
            guids.push_back(step->Guid());
        return guids;
    }

    // Shared with the service, so the registry and its units outlive a moment when the service is
    // set to null.
    std::shared_ptr<StandInUnits> units = std::make_shared<StandInUnits>();
};

TEST_F(QuestStepKindsTest, AKillACollectionAndATalkAdvanceTheQuestAcrossARestart)
{
    StartRoot();
    // The fatman at distance 1 is nearest but of the wrong kind. Of the girls, two stand at
    // distance 3 and one at 9, and the tie goes to the one registered first.
    StandInUnit& fatman = units->Add("police_fatman", {}, {0, 0, 1});
    StandInUnit& far = units->Add("punks_girl", "quest_reward", {0, 0, 9});
    StandInUnit& near = units->Add("punks_girl", "quest_reward", {3, 0, 0});
    units->Add("punks_girl", "quest_reward", {0, 0, -3});
    Quest().StartQuest();
    EXPECT_EQ(Marks("punks_girl"), 1) << "one mark for the kind";
    EXPECT_EQ(Marks("police_fatman"), 0);
    EXPECT_EQ(Quest().ActiveStep()->Step().TargetLocator(), Engine::Vec3(3, 0, 0)) << "the first of two as near";

    StandInUnits::Kill(fatman);
    EXPECT_EQ(Quest().CurrentProgress(), 0);
    // Two girls remain, yet the mark goes to 0; the next girl to register sets it to 1 again.
    units->Remove(far);
    EXPECT_EQ(Marks("punks_girl"), 0) << "taken back as one leaves";
    units->Add("punks_girl", "quest_reward", {5, 0, 5});
    EXPECT_EQ(Marks("punks_girl"), 1);
    // The kill step takes its mark back and the collection step sets its own, so the counter reads
    // 1 again for another reason.
    StandInUnits::Kill(near);
    EXPECT_EQ(Quest().StepIndex(), 1) << "the kill ended the first step";
    EXPECT_EQ(Marks("punks_girl"), 1) << "the collection marks the kind whose drop holds the ring";
    EXPECT_EQ(Marks("police_fatman"), 0);
    // One pointer for each step that became active: the first at the start, the second after the
    // kill.
    EXPECT_EQ(Pointers(), (std::vector<std::string>{Guids()[0], Guids()[1]}));
    StandInUnits::Kill(near);
    EXPECT_EQ(Quest().CurrentProgress(), 1) << "the kill step listens no more";

    // Held by the test so that the step can still be examined once its root is gone.
    const auto collect = Quest().ActiveStep()->Entry().step;
    // Destroys the units, so the references fatman and near must not be used from here on.
    units->Clear();
    RestartRoot();
    EXPECT_TRUE(std::dynamic_pointer_cast<Data::Scripts::QuestStepCollectItem>(collect)->processedUnitModels.empty())
        << "the old root's step forgot its marks";
    EXPECT_EQ(Quest().StepIndex(), 1);
    units->Add("punks_girl", "quest_reward");
    EXPECT_EQ(Marks("punks_girl"), 1) << "the active step listens again";

    // A cap does not count towards the collection; the ring after it does, and the third item
    // comes too late to add progress to the talk step.
    Model<ItemsModel>().CreateChild("ring-1", "item_cap");
    EXPECT_EQ(Quest().StepIndex(), 1);
    Model<ItemsModel>().CreateChild("ring-2", "item_ring");
    EXPECT_EQ(Quest().StepIndex(), 2);
    EXPECT_EQ(Marks("punks_girl"), 0);
    Model<ItemsModel>().CreateChild("ring-3", "item_ring");
    EXPECT_EQ(Quest().CurrentProgress(), 2);

    auto& coach = Model<NpcsModel>().Get("npc_coach");
    EXPECT_TRUE(coach.CanTalk());
    Quest().AddProgress(Quest().ActiveStep()->RequiredToComplete());
    EXPECT_TRUE(Quest().IsCompleted());
    EXPECT_FALSE(coach.CanTalk());
}

TEST_F(QuestStepKindsTest, ACollectionOfAnItemOwnedAlreadyEndsAtOnceAndLeavesNoPointer)
{
    StartRoot();
    units->Add("punks_girl", "quest_reward");
    Model<ItemsModel>().CreateChild("ring", "item_ring");
    Quest().StartQuest();
    StandInUnits::Kill(*static_cast<StandInUnit*>(units->Units()[0]));
    EXPECT_EQ(Quest().StepIndex(), 2) << "the collection completed on activation";
    EXPECT_EQ(Marks("punks_girl"), 0);
    EXPECT_EQ(Pointers(), (std::vector<std::string>{Guids()[0], Guids()[2]}));
}

TEST_F(QuestStepKindsTest, WithoutUnitsOrPlayerTheStepsPointNowhereAndStillCount)
{
    StartRoot();
    // Withdrawn before the quest starts, so the first step becomes active with no registry to
    // listen to.
    Utils::Service<IQuestTargetUnits>::Set(nullptr);
    Quest().StartQuest();
    EXPECT_EQ(Quest().ActiveStep()->Step().TargetLocator(), std::nullopt);
    Quest().AddProgress(1);
    Utils::Service<IQuestTargetUnits>::Set(units);
    units->Add("punks_girl", "quest_reward");
    // Now there are units but no player to measure from, so there is still no nearest one; the
    // ring must end the step all the same.
    Utils::Service<IPlayerCharacter>::Set(nullptr);
    EXPECT_EQ(Quest().ActiveStep()->Step().TargetLocator(), std::nullopt);
    Model<ItemsModel>().CreateChild("ring", "item_ring");
    EXPECT_EQ(Quest().StepIndex(), 2);
}

} // namespace
} // namespace Content::Scripts::DataModels
