/*
 * Follows a quest through its kill step with a live camp: killing one unit of the wanted kind ends
 * the step and moves the quest on. Both orders are covered, the camp's units being there before
 * the quest starts and the step being active before any unit exists. QuestTargetCounter on the
 * kind's model shows whether an active step currently marks that kind.
 */
#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/QuestTargets.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/units/LegacyCampTest.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using States::UnitStates;
using UnitQuestTargetsTest = LegacyCampTest;

TEST_F(UnitQuestTargetsTest, AQuestCountsTheKillsOfACampsKindAndThenMarksTheKindThatDropsItsItem)
{
    Spawners::Spawner& camp = MakeCamp({{"punks_girl", 2}}, {4, 0, 0});
    camp.dropKey = "quest_reward";
    // The size is checked first, so the two indexes are read only when both units exist. Both must
    // also have left Spawn before the quest starts.
    ASSERT_TRUE(RunUntil([&] {
        const auto enemies = Enemies(camp);
        return enemies.size() == 2 && !enemies[0]->StateIs(UnitStates::Spawn()) &&
               !enemies[1]->StateIs(UnitStates::Spawn());
    }));
    auto& quest = Model<QuestsModel>().Get("quest_first");
    const auto& girls = Model<UnitsModel>().Get("punks_girl");
    quest.StartQuest();
    EXPECT_EQ(girls.QuestTargetCounter, 1);

    const auto enemies = Enemies(camp);
    const Engine::Vec3 from = player->Position();
    // Which unit stands closer is not fixed, so the test measures it for itself; on a tie it takes
    // the first.
    const Units::Enemy* nearest =
        glm::distance(enemies[0]->Position(), from) <= glm::distance(enemies[1]->Position(), from) ? enemies[0]
                                                                                                   : enemies[1];
    EXPECT_EQ(quest.ActiveStep()->Step().TargetLocator(), nearest->Position());

    // Damage of 1e9 makes a single blow fatal, and one kill out of the two units is enough for the
    // step.
    enemies[0]->ApplyDamage(1e9, 1, Units::Unit::AttackTypes::Control, nullptr, {}, true);
    EXPECT_EQ(quest.StepIndex(), 1) << "the kill ended the first step";
    EXPECT_EQ(girls.QuestTargetCounter, 1) << "the camp drops the ring that the next step wants";
    EXPECT_NE(quest.ActiveStep()->Step().TargetLocator(), std::nullopt) << "the arrow points at the camp's units";
}

TEST_F(UnitQuestTargetsTest, AKillStepActiveBeforeAnyUnitCountsTheKillsOfTheUnitsThatComeLater)
{
    // As after a restart: the saved step is active again before the first unit brings the registry.
    Utils::Service<::Content::Scripts::IQuestTargetUnits>::Set(nullptr);
    auto& quest = Model<QuestsModel>().Get("quest_first");
    quest.StartQuest();
    // With no registry of units to ask, the step must wait at its start and neither fail nor skip
    // ahead.
    ASSERT_EQ(quest.StepIndex(), 0);

    Spawners::Spawner& camp = MakeCamp({{"punks_girl", 1}}, {4, 0, 0});
    // Unlike the test above, this does not wait for Spawn to end: a unit that is listed is already
    // marked, and its death counts.
    ASSERT_TRUE(RunUntil([&] { return Enemies(camp).size() == 1; }));
    EXPECT_EQ(Model<UnitsModel>().Get("punks_girl").QuestTargetCounter, 1) << "the kind is marked once it comes";
    Enemies(camp)[0]->ApplyDamage(1e9, 1, Units::Unit::AttackTypes::Control, nullptr, {}, true);
    EXPECT_EQ(quest.StepIndex(), 1) << "the kill ended the step";
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
