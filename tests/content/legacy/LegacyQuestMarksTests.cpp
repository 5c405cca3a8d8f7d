#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/signs/Bounce.h"
#include "legacy/units/world/Npc.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

using LegacyQuestMarksTest = Testing::GameTest;

/// The older scene marks its quests with its own bouncing signs: the sign over the sister who gives the first quest,
/// and, once that quest asks for the punks, the marker over each of them.
TEST_F(LegacyQuestMarksTest, TheNpcSignsAndTheTargetMarkersAreTheOlderGenerationsOwn)
{
    Launch("legacy");
    const auto sisterSign = [] {
        for (const auto* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
            if (npc->npcKey == "step_sister")
                return npc->QuestSign.Get();
        return static_cast<SceneObject*>(nullptr);
    };
    ASSERT_TRUE(RunUntil([&] { return sisterSign() != nullptr; }));
    EXPECT_TRUE(sisterSign()->Find<Scripts::Signs::QuestSign>());

    Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require().Get("quest_test_kill_punk").StartQuest();
    const auto markedPunks = [] {
        std::vector<SceneObject*> marks;
        for (const auto* enemy : Scenes::FindAll<Scripts::Units::Enemy>())
            if (enemy->QuestMarker)
                marks.push_back(enemy->QuestMarker.Get());
        return marks;
    };
    ASSERT_TRUE(RunUntil([&] { return !markedPunks().empty(); }));
    for (SceneObject* mark : markedPunks())
        EXPECT_TRUE(mark->Find<Scripts::Signs::QuestUnitMarker>()) << mark->Path();
}

} // namespace
} // namespace Vardello::Content
