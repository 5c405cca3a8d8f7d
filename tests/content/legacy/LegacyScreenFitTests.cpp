#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/ui/AWindow.h"
#include "legacy/ui/DeathWindow.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/quests/QuestsDialogWindow.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingResultWindows.h"
#include "legacy/units/world/Construction.h"
#include "support/ScreenFit.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;
using Scripts::Utils::Service;

/// A tall phone of 9:21 with a notch and a home bar, a tablet of 3:4, and a wide desktop window.
struct Shape {
    Vec2i size;
    float topInset, bottomInset;
};
constexpr Shape Shapes[] = {{{756, 1764}, 90, 50}, {{960, 1280}, 0, 0}, {{1920, 1080}, 0, 0}};

class LegacyScreenFitTest : public Testing::GameTest {
protected:
    /// The least room that the kit's parts keep from the edges, in canvas units: a caption or a close button may reach
    /// out of its frame's margin of Kit::Space::Margin, so far and no further. The rays behind a reward shine out
    /// past it.
    inline static const Testing::FitRules Rules{.margin = 20, .mayBleed = {"Sunburst"}};

    static void StandAt(std::string_view building)
    {
        for (const auto* construction : Scenes::FindAll<Scripts::Constructions::Construction>())
            if (construction->constructionKey == building) {
                Character::Player()->Motion().Warp(construction->trigger->Object().Position());
                return;
            }
        throw std::logic_error("no such building");
    }
    /// Closes every window that is open and brings the HUD back: the bare scene, as a player finds it.
    static void CloseAll()
    {
        for (auto* window : Scenes::FindAll<Scripts::UI::Helpers::AWindow>())
            if (!window->IsConstant() && window->CanvasGroup().interactable)
                window->Close();
        Scenes::FindFirst<Scripts::UI::Helpers::New::WindowsController>()->ShowAllHUDObjects();
    }
};

/// One window as a player reaches it from the bare HUD, and the objects whose shown parts must fit the screen then.
struct WindowCase {
    const char* name;
    std::vector<std::function<void()>> steps;
    std::vector<const char*> checked;
    /// What gives the scene back afterwards, where closing the window does not.
    std::function<void()> leave = [] {};
};

// Every older window, over the HUD, on every shape of screen: nothing drawn leaves the safe area, no button lies over
// another, and no text is cut.
TEST_F(LegacyScreenFitTest, EveryWindowAndTheHudFitEveryShapeOfScreen)
{
    Launch("legacy");
    RunFor(0.5f);
    const Vec3 start = Character::Player()->Object().Position();
    Service<Scripts::DataModels::QuestsModel>::Require().Get("quest_test_kill_punk").StartQuest();
    Service<Scripts::DataModels::ItemsModel>::Require().CreateChild("found-helmet", "item_street_helmet");
    const auto tap = [this](const char* button) {
        return [this, button] {
            ui.Tap(button);
            RunFor(0.4f);
        };
    };
    const auto door = [this](const char* building) {
        return [this, building] {
            StandAt(building);
            RunFor(1.5f);
        };
    };
    const auto open = [this](auto&& prepare) {
        return [this, prepare] {
            prepare();
            RunFor(0.4f);
        };
    };
    const auto stats = tap("LegacyMainWindow/Stats"), log = tap("LegacyMainWindow/Quests");
    const auto steps = tap("LegacyQuestsWindow/LegacyQuestItemView");
    const auto bag = tap("LegacyMainWindow/Inventory");
    const auto gym = [this] {
        auto& energy = Service<Scripts::DataModels::EnergyModel>::Require();
        energy.Gain(energy.Capacity());
        Character::Player()->Motion().Warp(TrainingBase::Get("gym")->Object().Position());
        RunFor(1.0f);
    };
    const std::vector<WindowCase> windows = {
        {"hud", {}, {"LegacyHeaderWindow", "LegacyMainWindow", "LegacyMinimapWindow", "LegacyNpcTalkWindow"}},
        {"stats", {stats}, {"LegacyUnitStatsWindow"}},
        {"stat_details", {stats, tap("LegacyUnitStatsWindow/LegacyUnitStatView/Details")}, {"LegacyStatDetailsWindow"}},
        {"quest_log", {log}, {"LegacyQuestsWindow"}},
        {"quest_steps", {log, steps}, {"LegacyQuestsWindow"}},
        {"close_up",
         {log, steps, tap("LegacyQuestsWindow/Locate"), [this] { RunFor(1.0f); }},
         {"LegacyFocusCameraWindow"},
         [this] {
             ui.Tap("LegacyFocusCameraWindow/Done");
             RunFor(1.2f);
         }},
        {"inventory", {bag}, {"LegacyInventoryWindow"}},
        {"item_info", {bag, tap("LegacyInventoryWindow/LegacyItemView")}, {"LegacyItemInfoWindow"}},
        {"home_popup", {door("home")}, {"LegacyConstructionPopupWindow", "LegacyHeaderWindow", "LegacyMainWindow"}},
        {"home_window", {door("home"), tap("LegacyHomePopup/Content/Open")}, {"LegacyConstructionWindow"}},
        {"bed_popup", {door("bed")}, {"LegacyConstructionPopupWindow"}},
        {"doctor_popup", {door("doctor")}, {"LegacyConstructionPopupWindow"}},
        {"dialogue",
         {open([] {
             auto& dialog = Service<Scripts::UI::New::Quests::QuestsDialogWindow>::Require();
             dialog.SetData("quest_coach_workout", "npc_coach", {});
             dialog.Open();
         })},
         {"LegacyQuestsDialogWindow"}},
        {"training_popup", {gym}, {"LegacyTrainingsPopup"}},
        {"training",
         {gym, tap("LegacyTrainingsPopup/Start")},
         {"LegacyTrainingWindow"},
         [this] {
             // The player stands aside while he trains, until the run is finished.
             for (int stop = 0; stop < 20 && !ui.IsVisible("LegacyTrainingWindow/Finish"); ++stop) {
                 ui.Tap("LegacyTrainingWindow/Stop");
                 RunFor(1.2f);
             }
             ui.Tap("LegacyTrainingWindow/Finish");
             RunFor(0.5f);
         }},
        {"business",
         {open([] { Service<BusinessWindow>::Require().Open("business_kitchen", false); })},
         {"LegacyBusinessWindow"},
         [this] {
             // A shift, too, keeps the player aside until it is finished.
             ASSERT_TRUE(RunUntil([this] { return ui.IsVisible("LegacyBusinessWindow/Finish"); }));
             ui.Tap("LegacyBusinessWindow/Finish");
             RunFor(0.5f);
         }},
        {"level_up",
         {open([] {
             auto& levelUp = Service<TrainingLevelUpWindow>::Require();
             levelUp.SetData("bar");
             levelUp.Open();
         })},
         {"LegacyTrainingLevelUpWindow"}},
        {"business_reward",
         {open([] {
             auto& reward = Service<BusinessRewardWindow>::Require();
             reward.SetData("business_kitchen");
             reward.Open();
         })},
         {"LegacyBusinessRewardWindow"}},
        {"reward",
         {open([] {
             // What a kitchen's shift pays, over the paused game.
             const auto& kitchen = Service<Scripts::DataModels::TrainingsModel>::Require().Get("business_kitchen");
             const auto [currency, amount] = kitchen.Reward().Values().at(0);
             auto& reward = Service<RewardWindow>::Require();
             reward.SetRewardInfo(currency, amount);
             reward.Open();
         })},
         {"LegacyRewardWindow"}},
        {"death", {open([] { Service<Scripts::UI::New::DeathWindow>::Require().Open(); })}, {"LegacyDeathWindow"}},
    };
    for (const Shape& shape : Shapes) {
        Screen::SetSize(shape.size);
        Screen::SetSafeArea({0, shape.bottomInset, static_cast<float>(shape.size.x),
                             shape.size.y - shape.topInset - shape.bottomInset});
        for (const WindowCase& window : windows) {
            const std::string where = fmt::format("{} at {}x{}", window.name, shape.size.x, shape.size.y);
            CloseAll();
            ASSERT_TRUE(Character::Player()) << where << ": the last window gave the player back";
            Character::Player()->Motion().Warp(start);
            RunFor(1.5f);
            for (const auto& step : window.steps)
                step();
            for (const char* checked : window.checked)
                for (const std::string& fault : Testing::LayoutFaults(ui.Get(checked), Rules))
                    ADD_FAILURE() << where << ": " << fault;
            Screenshot(fmt::format("legacy_fit_{}_{}x{}", window.name, shape.size.x, shape.size.y));
            window.leave();
        }
    }
}

} // namespace
} // namespace Vardello::Content
