/*
 * Checks the arrows that lead the player to his quest targets and, between quests, to an NPC with
 * something to say. The fixture starts the root, places the coach 30 units away and gives the
 * arrow system a template, but leaves the player out, so that tests can first see that no arrow
 * appears without him. Step arrows are looked up by the step's guid and the giver's arrow
 * separately. Tests change the quest models or the scene, step a frame and read the arrows back.
 */
#include "engine/character/Character.h"
#include "engine/render/Camera.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/quests/QuestStepsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/systems/CameraCalcBoundsSystem.h"
#include "legacy/units/systems/QuestActiveStepPointerSystem.h"
#include "legacy/units/world/Npc.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using Signs::QuestStepPointer;
using Systems::QuestActiveStepPointerSystem;

/// The older root, the coach standing far off, and the arrow system.
class QuestPointerTest : public LegacyModelsTest {
protected:
    QuestPointerTest()
    {
        StartRoot();
        auto& coach = Engine::SceneObject::CreateInactive("Coach");
        coach.SetPosition({0, 0, 30});
        coach.Add<Npcs::Npc>().npcKey = "npc_coach";
        coach.SetActive(true);
        pointers = &Engine::SceneObject::Create("Pointers").Add<QuestActiveStepPointerSystem>();
        pointers->pointerTemplate =
            Engine::Template("Quest Arrow", [](Engine::SceneObject& root) { root.Add<QuestStepPointer>(); });
        Step();
    }

    Engine::SceneObject& AddPlayer()
    {
        auto& player = Engine::SceneObject::Create("Player");
        player.SetPosition({2, 0, 0});
        player.Add<Engine::Character>().SetPlayer(true);
        return player;
    }

    /// Starts the quest whose one step talks to the coach, and gives that step's guid.
    std::string StartTalk() const
    {
        auto& quest = Model<QuestsModel>().Get("quest_second");
        quest.StartQuest();
        // The active step is used without a null check, so starting the quest must activate its
        // step immediately.
        return quest.ActiveStep()->Guid();
    }

    QuestActiveStepPointerSystem* pointers = nullptr;
};

TEST_F(QuestPointerTest, AnActiveStepGetsOneArrowBesideThePlayerTowardItsTargetOnceThePlayerIsThere)
{
    const std::string guid = StartTalk();
    Step();
    EXPECT_EQ(pointers->Pointer(guid), nullptr);

    Engine::SceneObject& player = AddPlayer();
    Step();
    QuestStepPointer* arrow = pointers->Pointer(guid);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Object().Parent(), &player);
    const Engine::Vec3 toward = glm::normalize(Engine::Vec3(-2, 0, 30));
    // The arrow sits one unit from the player toward the coach and 0.4 up. From (2, 0, 0) to (0,
    // 0, 30) the unit direction is about (-0.067, 0, 0.998), which puts it near (1.933, 0.4,
    // 0.998).
    EXPECT_NEAR(glm::distance(arrow->Object().Position(), Engine::Vec3(2, 0.4f, 0) + toward), 0, 1e-4f);

    pointers->CreatePointerImmediately(guid);
    Step();
    // Asking again for a step that already has an arrow must keep the first one and not leave a
    // second beside the player.
    EXPECT_EQ(pointers->Pointer(guid), arrow);

    Model<QuestStepsModel>().TryGetByGuid(guid)->Deactivate();
    // The arrow is given up as soon as the step is deactivated, with no frame between. Its object
    // is only switched off, so the old pointer can still be read.
    EXPECT_EQ(pointers->Pointer(guid), nullptr);
    EXPECT_FALSE(arrow->Object().IsActiveSelf());
}

TEST_F(QuestPointerTest, BetweenQuestsAnArrowLeadsToTheNearestGiverWhoHasSomethingToSay)
{
    auto& boss = Engine::SceneObject::CreateInactive("Boss");
    boss.SetPosition({20, 0, 0});
    boss.Add<Npcs::Npc>().npcKey = "npc_boss";
    boss.SetActive(true);
    Step();
    EXPECT_EQ(pointers->GiverPointer(), nullptr) << "there is no player to point for";

    Engine::SceneObject& player = AddPlayer();
    Step();
    QuestStepPointer* arrow = pointers->GiverPointer();
    ASSERT_NE(arrow, nullptr) << "the boss gives the next quest, far off";
    EXPECT_TRUE(arrow->Object().IsActiveSelf());
    EXPECT_EQ(arrow->Object().Parent(), &player);
    // The boss lies straight along x from the player at x 2, so one unit toward him is x 3.
    EXPECT_NEAR(glm::distance(arrow->Object().Position(), Engine::Vec3(3, 0.4f, 0)), 0, 1e-4f);

    // Taken, the quest has its own arrow toward its step, and the giver's goes.
    const std::string guid = StartTalk();
    Step();
    EXPECT_NE(pointers->Pointer(guid), nullptr);
    EXPECT_EQ(pointers->GiverPointer(), nullptr);

    // Done, nobody has anything more to say.
    Model<QuestsModel>().Get("quest_second").AddProgress(1);
    Step();
    // One unit of progress completes the quest's only step, so its arrow goes, and no giver is
    // left to replace it.
    EXPECT_EQ(pointers->Pointer(guid), nullptr);
    EXPECT_EQ(pointers->GiverPointer(), nullptr);
}

TEST_F(QuestPointerTest, AnArrowHidesWhileItsTargetIsInViewOrMissing)
{
    auto& eye = Engine::SceneObject::Create("Camera");
    eye.SetPosition({0, 10, 30});
    // The quarter turn about x makes the camera look straight down from above the coach, so he
    // starts in the middle of the view.
    eye.SetRotation(glm::angleAxis(glm::radians(90.f), Engine::Vec3(1, 0, 0)));
    eye.Add<Engine::Camera>().orthographic = true;
    Engine::SceneObject::Create("Bounds").Add<Systems::CameraCalcBoundsSystem>();
    AddPlayer();
    const std::string guid = StartTalk();
    // The bounds are worked out after the arrows are placed, from the second frame on.
    Step(3);
    QuestStepPointer* arrow = pointers->Pointer(guid);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->Object().IsActiveSelf());

    // Thirty units further along z he is outside the view, and one step is enough for the arrow to
    // show again.
    Utils::NpcsCache::GetNpc("npc_coach")->Object().SetPosition({0, 0, 60});
    Step();
    EXPECT_TRUE(arrow->Object().IsActiveSelf());

    // The step is still active, but its target is gone. The arrow must survive that and hide, not
    // point at a destroyed object.
    Utils::NpcsCache::GetNpc("npc_coach")->Object().DestroyNow();
    Step();
    EXPECT_FALSE(arrow->Object().IsActiveSelf());
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
