#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/core/Global.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/units/Player.h"
#include "legacy/units/world/Construction.h"
#include "legacy/units/world/Npc.h"
#include "support/game/GameTest.h"

#include <limits>

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

class LegacyWorldLabelsTest : public Testing::GameTest {
protected:
    static Scripts::Npcs::Npc& Npc(std::string_view key)
    {
        for (Scripts::Npcs::Npc* npc : Scenes::FindAll<Scripts::Npcs::Npc>())
            if (npc->npcKey == key)
                return *npc;
        throw std::runtime_error("no NPC " + std::string(key));
    }
    /// The middle of the area before the building's door, where its popup shows.
    static Vec3 DoorAreaOf(std::string_view key)
    {
        for (const auto* building : Scenes::FindAll<Scripts::Constructions::Construction>())
            if (building->constructionKey == key)
                return building->trigger->Object().Position();
        throw std::runtime_error("no building " + std::string(key));
    }
    /// The story up to the coach's talk step: the phone is back, and the sparring is done.
    void ReachTheCoachsTalkStep()
    {
        auto& quests = Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require();
        const auto phone = quests.TryGet("quest_test_kill_punk");
        phone->StartQuest();
        for (int step = 0; step < 4 && !phone->IsCompleted(); ++step) {
            phone->AddProgress(1);
            RunFor(0.2f);
        }
        ASSERT_TRUE(phone->IsCompleted());
        const auto workout = quests.TryGet("quest_coach_workout");
        workout->StartQuest();
        workout->AddProgress(1);
        RunFor(0.2f);
    }
    /// Where the element lies on the screen.
    Rect OnScreen(std::string_view name) const
    {
        Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (const Vec3& corner : ui.Get(name).Get<RectTransform>().WorldCorners()) {
            min = glm::min(min, Vec2(corner));
            max = glm::max(max, Vec2(corner));
        }
        return Rect::FromMinMax(min, max);
    }
};

TEST_F(LegacyWorldLabelsTest, AfterARestartBetweenTheCoachAndTheGymDoorHisBubbleShowsClearOfThePopupAndOpensHisTalk)
{
    // The coach stands clear of every door; here he is set down just before the gym's, so that his talk area and
    // its door area meet, and the player stands in both at once.
    const auto standTheCoachBeforeTheGym = [this] {
        Npc("npc_coach").Object().SetPosition(DoorAreaOf("gym") + Vec3(3.2f, 0, -2.5f));
    };
    Launch("legacy");
    ReachTheCoachsTalkStep();
    standTheCoachBeforeTheGym();
    auto& player = Scripts::Utils::Service<Scripts::Units::Player>::Require();
    player.Character().Motion().Warp(Npc("npc_coach").Object().Position() + Vec3(-0.8f, 0, 2));
    RunFor(0.5f);
    Quit();
    Relaunch();
    standTheCoachBeforeTheGym();
    RunFor(0.5f);

    ASSERT_TRUE(ui.IsVisible("LegacyHomePopup/Content")) << "the gym's popup is up too";
    ASSERT_TRUE(ui.IsVisible("Talk"));
    EXPECT_TRUE(ui.CanReach(ui.Get("Talk"))) << "nothing lies over the bubble";
    EXPECT_FALSE(OnScreen("Talk").Overlaps(OnScreen("LegacyHomePopup/Content"))) << "the popup stands above it";
    Screenshot("legacy_coach_bubble_after_restart");
    ui.Tap("Talk");
    EXPECT_TRUE(ui.IsVisible("LegacyQuestsDialogWindow/Continue"));
}

// A fighter's health bar that passes behind the minimap, or a bubble that reaches a button, goes under it: the HUD
// lies over everything that is drawn over the world, as in any game.
TEST_F(LegacyWorldLabelsTest, EveryLabelOverTheWorldIsDrawnUnderTheHud)
{
    Launch("legacy");
    RunFor(0.5f);
    const std::vector<Canvas*> layers = Global<CanvasStack>().Layers();
    const auto layerOf = [&layers](std::string_view name) {
        const auto found =
            std::ranges::find_if(layers, [name](const Canvas* layer) { return layer->Object().Name() == name; });
        return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
    };
    for (const char* labels : {"MainCanvas", "LegacyHealthBarWindow", "LegacyLootWindow", "LegacyNpcTalkWindow",
                               "LegacyConstructionPopupWindow"})
        for (const char* hud : {"LegacyHeaderWindow", "LegacyMainWindow", "LegacyMinimapWindow", "Stick"}) {
            ASSERT_GE(layerOf(labels), 0) << labels;
            EXPECT_LT(layerOf(labels), layerOf(hud)) << labels << " is drawn over " << hud;
        }
}

} // namespace
} // namespace Vardello::Content
