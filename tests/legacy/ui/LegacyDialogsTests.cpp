#include "content/legacy/ui/LegacyDialogsLayout.h"
#include "engine/character/Character.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/ui/DeathWindow.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/quests/QuestsDialogWindow.h"
#include "legacy/units/IPlayer.h"

namespace Content::Scripts::UI::New {
namespace {

using namespace Engine;
using Quests::QuestsDialogWindow;

/// Counts his revivals.
class TestPlayer final : public Units::IPlayer {
public:
    explicit TestPlayer(Engine::Character& character) : character(character) {}
    Engine::Character& Character() override { return *character; }
    void Revive() override { ++revivals; }

    Ref<Engine::Character> character;
    int revivals = 0;
};

/// The death screen and the quest dialog as the older scene lays them out.
class LegacyDialogsTest : public DataModels::Testing::LegacyModelsTest {
protected:
    LegacyDialogsTest()
    {
        StartRoot();
        Utils::Service<Units::IPlayer>::Set(player);
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        controller.windows = {death, dialog};
        scene.SetActive(true);
        Step();
    }

    static bool IsShown(const Helpers::AWindow& shown) { return shown.Object().Get<CanvasGroup>().interactable; }
    void ShowAt(Vec2i size)
    {
        Screen::SetSize(size);
        RunFor(0.3f);
    }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    std::shared_ptr<TestPlayer> player =
        std::make_shared<TestPlayer>(scene.AddChild("Player").Add<Engine::Character>());
    DeathWindow& death = Vardello::Content::Legacy::AddLegacyDeathWindow(scene);
    QuestsDialogWindow& dialog = Vardello::Content::Legacy::AddLegacyQuestsDialogWindow(scene);
};

TEST_F(LegacyDialogsTest, EveryCloseOfTheDeathScreenRevivesThePlayerAndIsRemembered)
{
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        death.info->SetText({});
        death.Open();
        ShowAt(size);
        EXPECT_EQ(ui.TextOf("LegacyDeathWindow/Info"), "You were beaten this time.");
        EXPECT_TRUE(ui.IsVisible("LegacyDeathWindow/Tip/Text"));
        Screenshot(size.x == 540 ? "legacy_death_540" : "legacy_death_1080");
        ui.Tap("LegacyDeathWindow/Revive");
        EXPECT_FALSE(IsShown(death));
        EXPECT_EQ(controller.LastClosedWindow.Get(), &death);
    }
    EXPECT_EQ(player->revivals, 2);
}

TEST_F(LegacyDialogsTest, DialogHoldsThePlayerAndRunsItsActionOnContinueWithTheStartOrTheActiveStepText)
{
    DataModels::QuestModel& quest = Model<DataModels::QuestsModel>().Get("quest_second");
    int started = 0;
    dialog.SetData("quest_second", "npc_coach", [&] {
        quest.StartQuest();
        ++started;
    });
    EXPECT_EQ(dialog.text->GetText(), "Go and see the coach. He has been asking about you.");
    EXPECT_EQ(dialog.npcName->GetText(), "Coach");
    dialog.Open();
    ShowAt({540, 960});
    EXPECT_FALSE(player->Character().IsControllable());
    Screenshot("legacy_quest_dialog_540");
    ui.Tap("LegacyQuestsDialogWindow/Continue");
    EXPECT_TRUE(player->Character().IsControllable());
    EXPECT_TRUE(quest.Started());
    EXPECT_EQ(started, 1);

    dialog.SetData("quest_second", "npc_coach", {});
    EXPECT_EQ(dialog.text->GetText(), "So you came. Good. Let's get to work.");
    dialog.Open();
    ShowAt({1080, 2400});
    Screenshot("legacy_quest_dialog_1080");
    ui.Tap("LegacyQuestsDialogWindow/Continue");
    EXPECT_FALSE(IsShown(dialog));
    EXPECT_EQ(started, 1) << "the new data dropped the earlier action";
}

} // namespace
} // namespace Content::Scripts::UI::New
