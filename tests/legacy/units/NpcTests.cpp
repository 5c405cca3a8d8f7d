/*
 * Runs two scene NPCs against the started quest models and checks when each offers to talk. Each
 * NPC gets its key and its trigger while still inactive, and activation then makes it findable by
 * key through the NPC cache. Starting the boss's quest passes the talking on to the coach, and
 * both the bubble and the hanging sign have to follow. Frames are stepped by hand between a change
 * and its check, except where the answer must come at once.
 */
#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestServices.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/systems/NpcQuestSignHandlerSystem.h"
#include "legacy/units/world/Npc.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using Npcs::Npc;

/// The older root, and NPCs of its test configuration standing in the scene.
class NpcTest : public LegacyModelsTest {
protected:
    NpcTest() { StartRoot(); }

    static Npc& MakeNpc(std::string key, Engine::Vec3 position)
    {
        auto& object = Engine::SceneObject::CreateInactive(key);
        object.SetPosition(position);
        auto& npc = object.Add<Npc>();
        // The string has already named the scene object above, so it can be moved from here;
        // nothing may read it afterwards.
        npc.npcKey = std::move(key);
        auto& area = object.Add<Engine::SphereCollider>(2.f);
        area.isTrigger = true;
        npc.trigger = &area;
        object.SetActive(true);
        return npc;
    }
};

TEST_F(NpcTest, AnNpcIsFoundByKeyAndShowsItsBubbleOnlyToThePlayerWhileItCanTalk)
{
    Npc& boss = MakeNpc("npc_boss", {0, 0, 0});
    Npc& coach = MakeNpc("npc_coach", {20, 0, 0});
    auto& player = Engine::SceneObject::CreateInactive("Player");
    // This spot is about 14.1 units from both NPCs, far outside their trigger spheres of radius 2.
    player.SetPosition({10, 0, 10});
    player.Add<Engine::CapsuleCollider>();
    player.Add<Engine::Character>().SetPlayer(true);
    player.SetActive(true);
    Step();
    EXPECT_EQ(Utils::NpcsCache::GetNpc("npc_coach"), &coach);
    EXPECT_EQ(Utils::Service<INpcsCache>::Require().GetNpcPosition("npc_boss"), Engine::Vec3(0, 0, 0));
    EXPECT_EQ(coach.MapItemKey(), "npc_mark");

    player.SetPosition({0.5f, 0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(boss.ShowTalkView());
    // Once his quest is taken he has nothing more to say, and his bubble goes while the player still stands there.
    boss.Model()->StartQuest();
    // No frame is stepped after the quest starts, so the view has to answer straight from the
    // model.
    EXPECT_FALSE(boss.ShowTalkView());
    player.SetPosition({20.5f, 0, 0});
    RunFor(0.1f);
    EXPECT_FALSE(boss.ShowTalkView());
    EXPECT_TRUE(coach.ShowTalkView()) << "the boss's quest is a talk with the coach";

    boss.Object().DestroyNow();
    // The cache must drop the NPC as part of its destruction, with no step between. The reference
    // to the boss dangles from here on.
    EXPECT_EQ(Utils::NpcsCache::GetNpc("npc_boss"), nullptr);
    EXPECT_EQ(Utils::Service<INpcsCache>::Require().GetNpcPosition("npc_boss"), std::nullopt);
}

TEST_F(NpcTest, ASignHangsAboveEveryNpcThatCanTalkAndLeavesWhenItHasNothingMore)
{
    auto& signs = Engine::SceneObject::Create("Signs").Add<Systems::NpcQuestSignHandlerSystem>();
    signs.questSignTemplate = Engine::Template("Quest Sign", [](Engine::SceneObject&) {});
    signs.yPositionOffset = 3;
    Npc& boss = MakeNpc("npc_boss", {0, 0, 0});
    Npc& coach = MakeNpc("npc_coach", {20, 0, 0});
    Step(2);
    ASSERT_NE(boss.QuestSign, nullptr);
    EXPECT_EQ(boss.QuestSign->Position(), Engine::Vec3(0, 3, 0));
    EXPECT_EQ(coach.QuestSign, nullptr);
    // Kept so that the later comparison proves the same sign object was moved to the coach instead
    // of a second one being made.
    Engine::SceneObject* sign = boss.QuestSign;

    // Starting the boss's quest hands the talking over to the coach.
    boss.Model()->StartQuest();
    Step();
    EXPECT_EQ(boss.QuestSign, nullptr);
    EXPECT_EQ(coach.QuestSign, sign);
    EXPECT_EQ(sign->Parent(), &coach.Object());
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
