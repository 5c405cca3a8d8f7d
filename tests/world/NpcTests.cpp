/*
 * Covers characters who offer quests: which sign they show, when they can talk, and what a
 * dialogue sets off. TestDialogueWindow takes the window's place, so a test decides when a line
 * has passed and when the talk closes; closing starts a quest offered with lines, or finishes a
 * talk step. Cues find their scene objects through the context handed over with the dialogue. The
 * last test uses the real interface instead, from an automatic talk to the claimed reward.
 */
#include "economy/wallet/CurrenciesModel.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/game/WorldTest.h"
#include "world/interaction/InteractableOutline.h"
#include "world/npc/Npc.h"
#include "world/quests/dialogue/DialogueCues.h"
#include "world/quests/dialogue/IDialogueWindow.h"

namespace Testing {
namespace {

using namespace Quests;

/// Keeps the dialogue that it is given, for the test to play.
struct TestDialogueWindow : IDialogueWindow {
    void StartDialogue(std::vector<DialogueEntry> lines, std::shared_ptr<const DialogueCueContext> cueContext,
                       std::function<void()> onComplete) override
    {
        entries = std::move(lines);
        context = std::move(cueContext);
        close = std::move(onComplete);
    }
    // Plays what follows a finished line. at() throws for a line that was never handed over,
    // before the second lookup is reached.
    void Pass(int line) const { entries.at(line).line->PlayCompleteCues(context.get(), entries[line]); }

    std::vector<DialogueEntry> entries;
    std::shared_ptr<const DialogueCueContext> context;
    std::function<void()> close;
};

class NpcTest : public WorldTest {
protected:
    static constexpr const char* People = R"({
        "npcs": [{"key": "rick", "position": [-2.5, 0, 4], "yaw": 180},
                 {"key": "leo", "position": [2.5, 0, 4], "yaw": 180},
                 {"key": "tim", "position": [0, 0, 8], "yaw": 180, "hideOnQuestStart": "act3_vow"}],
        "focusPoints": [{"key": "roof", "position": [20, 6, 0], "lookAt": [20, 0, 9]}]})";

    static std::string Line(std::string_view speaker, std::string_view cues = {})
    {
        return fmt::format(R"({{"speaker": "{}", "icon": "i", "text": "t", "onComplete": [{}]}})", speaker, cues);
    }
    static Npc& Who(const char* key) { return *NpcCache::Instance().Get(key); }
    static std::string SignOf(const char* key) { return Who(key).questSign ? Who(key).questSign->Name() : ""; }

    // Every talk puts a new window into the service, so a reference from an earlier call may
    // dangle after the next one. Use it before talking again.
    TestDialogueWindow& TalkTo(const char* key)
    {
        const auto window = std::make_shared<TestDialogueWindow>();
        Service<IDialogueWindow>::Set(window);
        Who(key).Talk();
        return *window;
    }
};

TEST_F(NpcTest, OffersQuestsInOrderSpeaksQueuedLinesAndShowsItsState)
{
    DefineQuest(QuestA, {R"("action": {"kind": "Dialog", "npc": "leo", "dialogue": [)" + Line("leo") + "]}"},
                R"("offers": [{"npc": "rick", "dialogue": [)" + Line("rick") + R"(]}, {"npc": "leo"}])");
    DefineQuest(QuestB, {Inert}, R"("offers": [{"npc": "rick"}, {"npc": "tim"}])");
    Start(People);
    EXPECT_EQ(SignOf("rick"), "NewQuestSign");
    EXPECT_FALSE(Who("rick").ShowTalkView());
    MovePlayer(-2, 2.5f);
    EXPECT_TRUE(Who("rick").ShowTalkView());
    EXPECT_TRUE(Who("rick").interactableOutline->IsOutlined());

    TestDialogueWindow& offer = TalkTo("rick");
    EXPECT_FALSE(Quest().IsStarted());
    // The quest starts as the dialogue closes, not as it opens; the relaunch then shows that the
    // start was saved.
    offer.close();
    Relaunch();
    EXPECT_EQ(SignOf("rick"), "RunningQuestSign");
    EXPECT_EQ(SignOf("leo"), "TalkSign");
    // QuestB is his to offer too, but not while QuestA runs.
    EXPECT_FALSE(Who("rick").CanTalk());
    EXPECT_TRUE(Who("leo").IgnoreFogOfWar());
    RunFor(0.5f);
    Screenshot("npc_signs");

    TalkTo("leo").close();
    Step();
    EXPECT_TRUE(Quest().IsCompleted());
    EXPECT_EQ(SignOf("leo"), "");
    EXPECT_FALSE(Who("leo").IsVisibleOnMap());

    // QuestB is offered without lines, so no dialogue reaches the window and the quest starts at
    // once. That start also hides tim, and he must stay hidden after a restart.
    EXPECT_TRUE(TalkTo("rick").entries.empty());
    EXPECT_TRUE(Quest(QuestB).IsStarted());
    EXPECT_FALSE(Who("tim").Object().IsActiveSelf());
    Relaunch();
    EXPECT_FALSE(Who("tim").Object().IsActiveSelf());
}

TEST_F(NpcTest, CuesAnimatePlayEffectsRemoveAndFocus)
{
    const std::string lines =
        Line("rick", R"({"kind": "Animation", "clip": "Talk", "seconds": 2})") + "," +
        Line("player", R"({"kind": "Effect", "effect": "Glitch"}, {"kind": "Remove", "npc": "tim", "delay": 0.5},
            {"kind": "Effect", "effect": "Explosion", "npc": "leo"}, {"kind": "Effect", "effect": "Smoke", "npc": "tim"},
            {"kind": "Effect", "effect": "Sparkles", "npc": "tim", "delay": 1})") +
        "," + Line("rick", R"({"kind": "Focus", "point": "roof"})");
    DefineQuest(QuestA, {Inert}, R"("offers": [{"npc": "rick", "dialogue": [)" + lines + "]}]");
    Start(People);
    const TestDialogueWindow& window = TalkTo("rick");

    window.Pass(0);
    // The clip lasts 2 seconds: it still plays at 1.9 and has stopped at 2.1.
    RunFor(1.9f);
    EXPECT_TRUE(Who("rick").animator->IsPlayingClip());
    RunFor(0.2f);
    EXPECT_FALSE(Who("rick").animator->IsPlayingClip());

    window.Pass(1);
    // Looks before tim is removed at 0.5 seconds. The Glitch cue names no NPC, so it appears at
    // the speaker of its line, the player.
    RunFor(0.3f);
    ASSERT_NE(Scenes::FindByName("WorldEffectGlitch"), nullptr);
    EXPECT_EQ(Scenes::FindByName("WorldEffectGlitch")->Position(), Player().Position());
    Screenshot("cue_effects");
    // Now 1.2 seconds in: tim went at 0.5, so the Sparkles due on him at 1 find no target and must
    // not appear anywhere.
    RunFor(0.9f);
    EXPECT_EQ(NpcCache::Instance().Get("tim"), nullptr);
    EXPECT_EQ(Scenes::FindByName("WorldEffectSparkles"), nullptr) << "its target was gone";

    window.Pass(2);
    RunFor(1.2f);
    EXPECT_TRUE(FocusWindow().IsOpen());
    EXPECT_LT(Distance(Camera::Main()->Object().Position(), Vec3(20, 6, 0)), 0.01f);
}

TEST_F(NpcTest, CueTargetsResolveAgainstTheQuest)
{
    DefineQuest(QuestA, {Inert, R"("action": {"kind": "Dialog", "npc": "leo", "dialogue": [)" + Line("leo") + "]}"},
                R"("offers": [{"npc": "rick"}, {"npc": "leo"}])");
    StartQuestA(People);
    using enum DialogueCueTargetType;
    using enum DialogueCueRelativeStep;
    // The context is built on step 0, which has no target of its own, so Current finds nothing for
    // the locator. Next looks ahead to step 1, the talk with leo, and all three types lead to him.
    auto context = Who("rick").BuildDialogueContext({});
    EXPECT_EQ(context->Resolve({VfxPosition, Current}, nullptr), &Who("rick").Object());
    EXPECT_EQ(context->Resolve({ActiveStepTargetLocator, Current}, nullptr), nullptr);
    for (const DialogueCueTargetType type : {Speaker, ActiveStepTargetLocator, VfxPosition})
        EXPECT_EQ(context->Resolve({type, Next}, nullptr), &Who("leo").Object());

    // Moves on to step 1, the last of two, so Next would be index 2. The error has to be announced
    // before the call that raises it.
    Quest().AddProgress(1);
    context = Who("rick").BuildDialogueContext({});
    ExpectError("Step index 2 is out of range");
    EXPECT_EQ(context->Resolve({Speaker, Next}, nullptr), nullptr);
}

// Cues of older data name their target only by its type, and a focus cue may name its NPC beside it.
TEST(DialogueCueTest, AnOlderTargetTypeStandsInForAMissingReference)
{
    using enum DialogueCueTargetType;
    // With no reference set, Reference() falls back to a default of the cue's own kind: the
    // speaker here, the active step's locator for the focus cue below.
    DialogueCueAnimation animation;
    EXPECT_EQ(animation.Reference().targetType, Speaker);
    animation.targetReference = DialogueCueTargetReference{.targetType = Player};
    EXPECT_EQ(animation.Reference().targetType, Player);

    DialogueCueFocusCamera focus;
    EXPECT_EQ(focus.Reference().targetType, ActiveStepTargetLocator);
    focus.targetType = SpecificNpc;
    focus.npcKey = "leo";
    EXPECT_EQ(focus.Reference().specificNpcKey, "leo");
    focus.targetReference = DialogueCueTargetReference{.targetType = SpecificNpc, .specificNpcKey = "tim"};
    EXPECT_EQ(focus.Reference().specificNpcKey, "tim") << "the reference's own NPC wins";

    const DialogueCueAction::VfxData effect{.legacyTargetType = VfxPosition};
    EXPECT_EQ(effect.Reference().targetType, VfxPosition);
}

TEST_F(NpcTest, AStoryRunsFromAnAutomaticTalkThroughTheGymToItsReward)
{
    DefineQuest(QuestA, {R"("action": {"kind": "TrainingSessions"})"},
                R"("rewards": [{"kind": "gems", "amount": 5}],
                   "offers": [{"npc": "rick", "dialogue": [{"speaker": "rick", "icon": "rick_talk", "text": "t"}]}])");
    Start(R"({"npcs": [{"key": "rick", "position": [-6, 0, 0], "autoTalk": true}],
              "stations": [{"key": "PunchingBag", "position": [0, 0, 8], "yaw": 180}]})");
    // Stands 1.5 units from rick, whose autoTalk opens the dialogue without a tap on Interaction.
    MovePlayer(-4.5f, 0);
    RunFor(1);
    ui.Tap("QuestsDialogWindow/Continue");
    ASSERT_TRUE(Quest().IsStarted());

    Player().SetEnergy(100);
    MovePlayer(0, 6.1f);
    RunFor(0.4f);
    ui.Tap("Interaction");
    RunFor(0.4f);
    ui.Hold("Spin", 0.6f);
    // The step ends inside the gym, so the reward opens over the training screen. Claim comes
    // first, then Exit, and after that the HUD is back and the player can move.
    ASSERT_TRUE(RunUntil([this] { return ui.IsVisible("LootRewardWindow"); }));
    RunFor(1);
    Screenshot("reward_over_gym");
    ui.Tap("Claim");
    RunFor(0.5f);
    ui.Tap("Exit");
    EXPECT_EQ(Player().wallet->Get("GEMS"), 5);
    EXPECT_TRUE(ui.IsVisible("HudWindow") && !Player().IsMovementBlocked());
}

} // namespace
} // namespace Testing
