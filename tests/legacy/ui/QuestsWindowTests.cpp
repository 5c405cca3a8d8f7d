/*
 * Checks the older quest log: which quests and steps it lists, which quest it previews, and how
 * Locate leads to a camera close-up and back. Quests are started and advanced in the model, and
 * the window is then opened or, if already open, expected to follow. The previewed quest is marked
 * in the model and not in the window, so it survives closing, and several tests turn on what
 * reopening does with it. The last test needs the controller, the camera system and the NPC
 * positions to work together.
 */
#include "content/legacy/ui/LegacyHudLayout.h"
#include "content/legacy/ui/LegacyQuestsLayout.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/quests/QuestServices.h"
#include "legacy/ui/FocusCameraWindow.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/quests/QuestsWindow.h"
#include "legacy/units/systems/FocusCameraSystem.h"

namespace Content::Scripts::UI::New::Quests {
namespace {

using namespace Engine;
using DataModels::QuestModel;

/// The coach stands where the talk step leads.
class CoachAt final : public INpcsCache {
public:
    // Any other key gives no position, so a wrong key from the step cannot be mistaken for a
    // place.
    std::optional<Vec3> GetNpcPosition(const std::string& npcKey) const override
    {
        return npcKey == "npc_coach" ? std::optional(Vec3(4, 0, 4)) : std::nullopt;
    }
};

// A bare HUD window. Locate closes it together with the log, and it keeps itself out of the
// last-closed record because the log is the window that has to come back.
struct Hud : Helpers::ServiceWindow<Hud> {
    bool IsConstant() const override { return true; }
    bool IgnoreForLastClosed() const override { return true; }
};

/// The quest log and the close-up screen as the older scene lays them out.
class QuestsWindowTest : public DataModels::Testing::LegacyModelsTest {
protected:
    QuestsWindowTest()
    {
        StartRoot();
        Utils::Service<Systems::FocusCameraSystem>::Set(&system);
        Utils::Service<INpcsCache>::Set(std::make_shared<CoachAt>());
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        // The HUD appears both as a window and in the list of HUD objects, so the controller can
        // treat it as either.
        controller.windows = {hud, window, focus};
        controller.hudObjects = {hud.Object()};
        scene.SetActive(true);
        Step();
    }

    QuestModel& Quest(const std::string& key) const { return Model<DataModels::QuestsModel>().Get(key); }
    static bool IsShown(const Helpers::AWindow& shown) { return shown.Object().Get<CanvasGroup>().interactable; }
    // Gives the keys in the order of the rows, so that a test can check contents and sorting in
    // one comparison.
    std::vector<std::string> RowQuests() const
    {
        std::vector<std::string> keys;
        for (const auto& row : window.QuestRows())
            keys.push_back(row->Data()->Key());
        return keys;
    }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    Systems::FocusCameraSystem& system = scene.Add<Systems::FocusCameraSystem>();
    Hud& hud = scene.AddChild("Hud").Add<Hud>();
    QuestsWindow& window = Vardello::Content::Legacy::AddLegacyQuestsWindow(scene);
    FocusCamera::FocusCameraWindow& focus = Vardello::Content::Legacy::AddLegacyFocusCameraWindow(scene);
};

TEST_F(QuestsWindowTest, RefusesToOpenWithoutAStartedQuest)
{
    // No quest has been started in this test, so the call is expected to leave the window closed
    // and write the log line below.
    window.Open();
    Step();
    EXPECT_FALSE(IsShown(window));
    EXPECT_TRUE(WasLogged("[Plug] No active quests (TODO: Show PopUp)"));
}

TEST_F(QuestsWindowTest, RowsListUnfinishedQuestsFirstAndATapMovesTheOneSelection)
{
    // Started first yet expected second: this quest has no steps and counts as completed at once,
    // so the order follows completion and not the time of the start.
    Quest("quest_empty").StartQuest();
    Quest("quest_first").StartQuest();
    window.Open();
    Step();
    ASSERT_EQ(RowQuests(), (std::vector<std::string>{"quest_first", "quest_empty"}));
    EXPECT_TRUE(Quest("quest_first").SelectedToPreview.Value()) << "the first shown is previewed on opening";
    EXPECT_EQ(window.StepRows().size(), 3u);
    EXPECT_FALSE(window.completedQuestStepsOverlay->IsActiveSelf());
    EXPECT_FALSE(window.QuestRows()[0]->completed->IsActiveSelf());

    ui.Tap(window.QuestRows()[1]->click->Object());
    // The tap has to clear the old mark as well as set the new one; with two quests marked, the
    // preview would be ambiguous.
    EXPECT_FALSE(Quest("quest_first").SelectedToPreview.Value());
    EXPECT_TRUE(Quest("quest_empty").SelectedToPreview.Value());
    EXPECT_EQ(window.QuestRows()[0]->background->GetColor(), QuestItemView::IdleColor);
    EXPECT_EQ(window.QuestRows()[1]->background->GetColor(), QuestItemView::SelectedColor);
    EXPECT_TRUE(window.QuestRows()[1]->completed->IsActiveSelf());
    EXPECT_TRUE(window.StepRows().empty());
    EXPECT_TRUE(window.completedQuestStepsOverlay->IsActiveSelf());
    EXPECT_FALSE(window.locatorBtn->Object().IsActiveSelf()) << "a completed quest has nothing to locate";

    window.Close();
    EXPECT_TRUE(window.QuestRows().empty() && window.StepRows().empty());
    window.Open();
    // The completed quest keeps the preview although an unfinished one is listed above it, because
    // it was already completed when it was tapped.
    EXPECT_TRUE(Quest("quest_empty").SelectedToPreview.Value()) << "the selection outlives the opening";
}

TEST_F(QuestsWindowTest, AQuestThatEndedOutOfSightGivesThePreviewToTheQuestInProgress)
{
    Quest("quest_second").StartQuest();
    window.Open();
    window.Close();
    // The quest has a single step, so this completes it while the log is closed. It was in
    // progress when it got the preview, and that is why the preview may pass to another quest.
    Quest("quest_second").AddProgress(1);
    Quest("quest_first").StartQuest();
    window.Open();
    EXPECT_TRUE(Quest("quest_first").SelectedToPreview.Value()) << "the log opens on the quest that the player is on";
    EXPECT_FALSE(Quest("quest_second").SelectedToPreview.Value());
    EXPECT_EQ(window.questName->GetText(), "First Blood");

    // An ended quest that the player looks back at on purpose stays in view.
    ui.Tap(window.QuestRows()[1]->click->Object());
    // The same ended quest and the same reopening as before, but now the tap came after its end,
    // so the choice stands.
    window.Close();
    window.Open();
    EXPECT_TRUE(Quest("quest_second").SelectedToPreview.Value());
}

TEST_F(QuestsWindowTest, StepRowFollowsItsProgressAndAQuestCompletingWhileOpenLosesTheLocateButton)
{
    Quest("quest_second").StartQuest();
    window.Open();
    Step();
    ASSERT_EQ(window.StepRows().size(), 1u);
    // The row is held by reference across the change: it has to update in place, and at once, as
    // no step runs before the checks.
    QuestStepItemView& step = *window.StepRows()[0];
    EXPECT_FALSE(step.completeCheckMark->Object().IsActiveSelf());
    EXPECT_TRUE(window.locatorBtn->Object().IsActiveSelf());

    Quest("quest_second").AddProgress(1);
    EXPECT_TRUE(step.completeCheckMark->Object().IsActiveSelf());
    EXPECT_TRUE(window.completedQuestStepsOverlay->IsActiveSelf());
    EXPECT_FALSE(window.locatorBtn->Object().IsActiveSelf());
}

TEST_F(QuestsWindowTest, LocateClosesTheLogAndShowsTheCloseUpAtTheStepsTargetOnEveryPortraitScreen)
{
    Quest("quest_second").StartQuest();
    Quest("quest_first").StartQuest();
    // Leaves the other quest part-way, so the log has a second unfinished quest it could have
    // previewed.
    Quest("quest_first").AddProgress(0.5f);
    // Marks the quest in the model without a tap, and the log has to open on it. Its talk step
    // leads to the coach, whose position the fixture supplies.
    Quest("quest_second").SelectedToPreview.SetValue(true);
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        window.Open();
        RunFor(0.3f);
        EXPECT_TRUE(ui.IsVisible("LegacyQuestsWindow/Locate"));
        EXPECT_EQ(ui.TextOf("LegacyQuestsWindow/QuestName"), "A Word with the Coach");
        EXPECT_TRUE(ui.IsVisible("LegacyQuestStepItemView/Title"));
        Screenshot(size.x == 540 ? "legacy_quests_540" : "legacy_quests_1080");

        ui.Tap("LegacyQuestsWindow/Locate");
        EXPECT_FALSE(IsShown(window) || IsShown(hud));
        // The close-up appears after the camera has travelled, so it is not looked for right after
        // the tap.
        RunFor(1.2f);
        EXPECT_TRUE(IsShown(focus));
        ui.Tap("LegacyFocusCameraWindow/Done");
        RunFor(1.2f);
        EXPECT_TRUE(IsShown(hud) && IsShown(window)) << "the log comes back with the camera";

        // The log is closed again so that the second size starts with a real opening.
        ui.Tap("LegacyQuestsWindow/Close");
        Step();
        EXPECT_FALSE(IsShown(window));
    }
}

} // namespace
} // namespace Content::Scripts::UI::New::Quests
