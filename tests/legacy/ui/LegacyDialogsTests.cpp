/*
 * Runs the older death screen, quest dialog and NPC talk bubbles by tapping them in simulated
 * frames, and checks what that does to the player, the quest and the window controller. The base
 * fixture builds an inactive scene with camera, player and windows, hands the windows to the
 * controller and then activates it all. Tests feed a window, open it, let time pass and tap its
 * buttons by path. The derived fixture adds two NPCs, so that the same dialog is reached by
 * walking up to one and tapping the bubble. Quest state carries over between the steps of a test,
 * so their order matters.
 */
#include "content/legacy/ui/LegacyDialogsLayout.h"
#include "content/ui/kit/Kit.h"
#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/drawing/Overlay.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/ui/DeathWindow.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/quests/QuestsDialogWindow.h"
#include "legacy/ui/world/WorldNpcTalkWindow.h"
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
    double MaxHealth() const override { return 100; }
    double Health() const override { return MaxHealth(); }
    // Drops the value, so health reads 100 before and after a revival and the count is what tells
    // that one took place.
    void SetHealth(double /*value*/) override {}

    Ref<Engine::Character> character;
    int revivals = 0;
};

/// The death screen and the quest dialog as the older scene lays them out.
class LegacyDialogsTest : public DataModels::Testing::LegacyModelsTest {
protected:
    // The members declared below are built before this body runs, so the windows already exist
    // here, still in an inactive scene. What the body registers is thus in place before the scene
    // starts.
    LegacyDialogsTest()
    {
        StartRoot();
        Utils::Service<Units::IPlayer>::Set(player);
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        playerObject.Add<CapsuleCollider>();
        playerObject.Get<Engine::Character>().SetPlayer(true);
        talk.Object().Add<Helpers::New::MainCanvas>();
        controller.windows = {death, dialog, talk};
        scene.SetActive(true);
        Step();
    }

    // Asks whether the window takes input, not whether its object is active.
    static bool IsShown(const Helpers::AWindow& shown) { return shown.Object().Get<CanvasGroup>().interactable; }
    void ShowAt(Vec2i size)
    {
        // The wait gives the layout time to settle at the new size before a test reads or taps
        // anything.
        Screen::SetSize(size);
        RunFor(0.3f);
    }

    /// An NPC of the test configuration, with the area in which the player sees its bubble.
    Npcs::Npc& AddNpc(std::string key, Vec3 position)
    {
        auto& npc = scene.AddChild(key, position).Add<Npcs::Npc>();
        // The object has taken its name from the key by now; moving the key out any earlier would
        // leave the child unnamed.
        npc.npcKey = std::move(key);
        // The talk tests place the NPCs 6 apart, so two spheres of radius 2 leave a gap and the
        // player never stands in both.
        auto& area = npc.Object().Add<SphereCollider>(2.f);
        area.isTrigger = true;
        npc.trigger = &area;
        return npc;
    }

    // Keep this order: the controller, the player object and the windows are all created from the
    // scene, and the player from the player object.
    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    // Far from the NPCs of the talk tests, so no bubble shows until a test moves the player.
    SceneObject& playerObject = scene.AddChild("Player", {10, 0, 10});
    std::shared_ptr<TestPlayer> player = std::make_shared<TestPlayer>(playerObject.Add<Engine::Character>());
    DeathWindow& death = Vardello::Content::Legacy::AddLegacyDeathWindow(scene);
    QuestsDialogWindow& dialog = Vardello::Content::Legacy::AddLegacyQuestsDialogWindow(scene);
    Npc::WorldNpcTalkWindow& talk = Vardello::Content::Legacy::AddLegacyNpcTalkWindow(scene);
};

TEST_F(LegacyDialogsTest, EveryCloseOfTheDeathScreenRevivesThePlayerAndIsRemembered)
{
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        // Emptied so that the second pass cannot succeed on the text left by the first; opening
        // has to fill it again.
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
    // One revival for each of the two passes, so a single close neither misses the player nor
    // revives him twice.
    EXPECT_EQ(player->revivals, 2);
}

TEST_F(LegacyDialogsTest, DialogHoldsThePlayerAndRunsItsActionOnContinueWithTheStartOrTheActiveStepText)
{
    DataModels::QuestModel& quest = Model<DataModels::QuestsModel>().Get("quest_second");
    int started = 0;
    // The action runs on Continue, not here. It starts the quest, which is why the same quest and
    // NPC give another text further down.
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

    // The quest is started by now, so the text comes from its active step. The empty action also
    // replaces the one that counts.
    dialog.SetData("quest_second", "npc_coach", {});
    EXPECT_EQ(dialog.text->GetText(), "So you came. Good. Let's get to work.");
    dialog.Open();
    ShowAt({1080, 2400});
    Screenshot("legacy_quest_dialog_1080");
    ui.Tap("LegacyQuestsDialogWindow/Continue");
    EXPECT_FALSE(IsShown(dialog));
    EXPECT_EQ(started, 1) << "the new data dropped the earlier action";
}

class LegacyNpcTalkTest : public LegacyDialogsTest {
protected:
    LegacyNpcTalkTest()
    {
        // The NPCs come after the windows, as the scene places them.
        scene.SetActive(false);
        AddNpc("npc_boss", {0, 0, 0});
        AddNpc("npc_coach", {0, 0, 6});
        scene.SetActive(true);
        Step();
    }

    /// Walks the player to the point, taps the one bubble shown, and returns the dialog's text.
    std::string TalkAt(Vec3 point)
    {
        // The waits on both sides of the tap matter: the area has to notice the player before
        // there is a bubble to tap, and the dialog needs time to open.
        playerObject.SetPosition(point);
        RunFor(0.3f);
        ui.Tap("LegacyNpcTalkView/Content/Talk");
        RunFor(0.3f);
        EXPECT_TRUE(IsShown(dialog));
        EXPECT_FALSE(player->Character().IsControllable());
        return dialog.text->GetText();
    }
    DataModels::QuestModel& Quest() const { return Model<DataModels::QuestsModel>().Get("quest_second"); }
};

TEST_F(LegacyNpcTalkTest, TheBossBubbleStartsHisQuestAndTheCoachBubbleThenFinishesItsTalkStep)
{
    Screen::SetSize({540, 960});
    EXPECT_FALSE(ui.IsVisible("LegacyNpcTalkView/Content")) << "no bubble while the player is away";
    EXPECT_EQ(TalkAt({0.5f, 0, 0}), "Go and see the coach. He has been asking about you.");
    EXPECT_EQ(dialog.npcName->GetText(), "The Boss");
    EXPECT_FALSE(Quest().Started()) << "the quest starts as the dialog closes";
    ui.Tap("LegacyQuestsDialogWindow/Continue");
    EXPECT_TRUE(Quest().Started() && player->Character().IsControllable());

    // The walk to z = 6 leaves the first NPC's area and enters the second's. The quest was started
    // by the previous Continue, so the coach speaks the step's text, and the next Continue
    // completes the quest.
    EXPECT_EQ(TalkAt({0.5f, 0, 6}), "So you came. Good. Let's get to work.");
    EXPECT_EQ(dialog.npcName->GetText(), "Coach");
    ui.Tap("LegacyQuestsDialogWindow/Continue");
    EXPECT_TRUE(Quest().IsCompleted());
    RunFor(0.3f);
    Screenshot("legacy_npc_talk_540");
    EXPECT_EQ(talk.Views().size(), 2u);
}

TEST_F(LegacyNpcTalkTest, TheSpeakersPortraitIsPaintedWhileHisBubbleShowsSoTheDialogsFirstFrameNeedNot)
{
    Screen::SetSize({540, 960});
    playerObject.SetPosition({0.5f, 0, 0});
    RunFor(0.3f);
    // The bubble's own icons take the first frames; the end of each frame that paints none takes a step of the
    // portrait.
    for (int frame = 0; frame < 12; ++frame)
        runtime->Draw();
    ui.Tap("LegacyNpcTalkView/Content/Talk");
    runtime->Draw();
    // Without a visible portrait the pixel count below would be low for the wrong reason.
    ASSERT_TRUE(ui.IsVisible("LegacyQuestsDialogWindow/Stage/Portrait"));
    // The dialog's two small icons at most, which the game paints ahead in its first seconds; the portrait, 184
    // pixels wide here, would be painted 254 a side.
    EXPECT_LE(Global<Overlay>().IconPixelsPainted(), 2 * 40 * 40);
}

TEST_F(LegacyNpcTalkTest, ABubbleStepsAsideFromTheHudAtTheScreensEdgeAndStillOpensItsDialog)
{
    Screen::SetSize({540, 960});
    playerObject.SetPosition({0.5f, 0, 0});
    RunFor(0.3f);
    RectTransform& bubble = talk.Views().at(0)->Rt();
    const Vec2 free = bubble.AnchoredPosition();

    // A column of the HUD down the right edge, reaching over the bubble's middle.
    const Vec2 canvas = talk.Object().Get<RectTransform>().Size();
    SceneObject& hud = scene.AddChild("Hud");
    namespace Kit = Vardello::Kit;
    Kit::Node column = Kit::AddNode(Kit::MakeScreen(hud, Kit::Order::Hud), "Menu");
    // The width puts the column's left edge exactly on the bubble's middle: with a canvas 540 wide
    // and the bubble at x = 20 from the centre, it is 270 - 20 = 250, reaching from 270 back to
    // 20.
    column.Size(canvas.x / 2 - free.x, canvas.y).At(Align::MiddleRight);
    talk.keepClearOf = {column.Object().Get<RectTransform>()};
    RunFor(0.1f);
    // Measured with its children in the canvas's space, since a part of the bubble may reach
    // beyond its own rectangle.
    const Rect placed = bubble.BoundsWithChildren(talk.Object());
    EXPECT_LT(placed.Max().x, free.x) << "clear of the column, to its left";
    EXPECT_EQ(bubble.AnchoredPosition().y, free.y) << "only sideways";
    ui.Tap("LegacyNpcTalkView/Content/Talk");
    EXPECT_TRUE(IsShown(dialog));
    ui.Tap("LegacyQuestsDialogWindow/Continue");

    // The column stays in the keep-clear list, so the bubble's return shows that the list skips
    // inactive panels.
    column.Object().SetActive(false);
    RunFor(0.1f);
    EXPECT_EQ(bubble.AnchoredPosition(), free) << "a hidden panel holds nothing back";
}

} // namespace
} // namespace Content::Scripts::UI::New
