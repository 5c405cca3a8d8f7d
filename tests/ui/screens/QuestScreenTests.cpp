/*
 * Plays the quest screens through as a player would: the talk button, conversations with their
 * camera shows, the quest log, the tracker on the HUD and the arrow in the world. A test defines
 * its quests first, then starts the Town level, and after that moves, taps or advances quests and
 * reads the result off the screen. MeetRick and PassLine are the usual way into and through a
 * conversation, and WatchFocus is the detour to the camera and back. A talk keeps the player
 * untargetable, which must be undone when it ends.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "support/game/WorldTest.h"
#include "ui/hud/hud/HudWindow.h"
#include "ui/screens/quests/QuestWindow.h"
#include "ui/screens/quests/QuestsDialogWindow.h"
#include "world/interaction/InteractionSystem.h"
#include "world/npc/Npc.h"
#include "world/systems/QuestActiveStepPointerSystem.h"

namespace Vardello::UI::Quests {
namespace {

using ::testing::HasSubstr;

class QuestScreenTest : public Testing::WorldTest {
protected:
    // Rick stands 6 ahead of the start and Leo 12.4 to the side, which the log and the arrow show
    // as 12m. The gong is the activator of the timed step. Positions and distances in the tests
    // depend on these numbers.
    static constexpr const char* Town = R"({
        "npcs": [{"key": "rick", "position": [0, 0, 6], "yaw": 180}, {"key": "leo", "position": [12.4, 0, 0]}],
        "focusPoints": [{"key": "far", "position": [-9, 0, 9]}],
        "activators": [{"key": "gong", "position": [0, 0, -8]}]})";

    // Builds one dialogue line as JSON; fmt turns doubled braces into single ones. What is passed
    // as more lands straight after the side's value, so it must bring its own leading comma, as
    // FocusCue does.
    static std::string Line(std::string_view speaker, std::string_view side, std::string_view more = {})
    {
        return fmt::format(R"({{"speaker": "{}", "icon": "rick_talk", "text": "TEST_HELP_GIRL_2", "side": "{}" {}}})",
                           speaker, side, more);
    }

    /// Rick offers QuestA with these lines, and the player stands before him.
    void MeetRick(const std::string& lines)
    {
        DefineQuest(QuestA, {Inert}, R"("offers": [{"npc": "rick", "dialogue": [)" + lines + "]}]");
        Start(Town);
        MovePlayer(0, 4.5f);
        RunFor(0.5f);
    }

    /// One tap completes the line, and the next leaves it.
    void PassLine()
    {
        ui.Tap("QuestsDialogWindow/Continue");
        ui.Tap("QuestsDialogWindow/Continue");
    }

    void WatchFocus()
    {
        // Waits for the camera show to begin, checks that it has put the windows away, presses on,
        // and gives the game three frames once the HUD is back. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return FocusWindow().IsOpen(); }));
        EXPECT_FALSE(ui.IsVisible("QuestsDialogWindow") || ui.IsVisible("QuestWindow"));
        PressContinue();
        ASSERT_TRUE(RunUntil([this] { return ui.IsVisible("HudWindow"); }));
        Step(3);
    }

    static QuestsDialogWindow& Dialogue() { return Service<QuestsDialogWindow>::Require(); }
    // GetViewBySide returns null for a side that no line of the conversation uses, so ask only for
    // sides in use.
    static DialogueView& View(DialogueSide side) { return *Dialogue().GetViewBySide(side); }
    static float Opacity(DialogueSide side) { return View(side).fadeGroup->Alpha(); }
    static bool IsTalkOffered()
    {
        return Service<Vardello::Interaction::InteractionSystem>::Require().HasInteraction();
    }
};

constexpr const char* FocusCue = R"(, "onComplete": [{"kind": "Focus", "point": "far"}])";

TEST_F(QuestScreenTest, TheTalkButtonShowsOnlyNearAnNpcWithSomethingToSay)
{
    MeetRick(Line("rick", "Solo"));
    EXPECT_TRUE(ui.IsVisible("NpcTalkView/Talk") && IsTalkOffered());
    MovePlayer(0, 0);
    EXPECT_FALSE(ui.IsVisible("NpcTalkView/Talk") || IsTalkOffered());

    MovePlayer(0, 4.5f);
    // Rick vanishes while the player stands within reach, so button and offer must go without the
    // player moving.
    NpcCache::Instance().Get("rick")->Object().Destroy();
    Step(2);
    EXPECT_FALSE(ui.IsVisible("NpcTalkView/Talk") || IsTalkOffered());
}

/// Where what is drawn under the object shows on the screen, but for what is drawn under the one left out.
Rect ScreenBoxOf(const SceneObject& object, const SceneObject* leftOut = nullptr)
{
    const Camera& camera = *Camera::Main();
    // Seeded the wrong way round so that the first corner replaces both. It is lowest and not min,
    // which for float is the smallest positive normal number.
    Vec2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
    for (const Renderer* mesh : object.FindAllInChildren<Renderer>()) {
        if (leftOut && std::ranges::count(leftOut->FindAllInChildren<Renderer>(), mesh) > 0)
            continue;
        const Bounds bounds = mesh->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner pick the sign on each axis: corner 5 is 101 in binary,
            // giving x +1, y -1, z +1. All eight are projected because, depending on the view, any
            // of them may be outermost on the screen.
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec2 onScreen(camera.WorldToScreenPoint(bounds.center + bounds.extents * sign));
            least = glm::min(least, onScreen);
            most = glm::max(most, onScreen);
        }
    }
    return Rect::FromMinMax(least, most);
}

TEST_F(QuestScreenTest, TheTalkButtonStandsStillBesideRickHisBobbingSignAndTheHerosBarAndATapOnItTalks)
{
    DefineQuest(QuestA, {Inert}, R"("offers": [{"npc": "rick", "dialogue": [)" + Line("rick", "Solo") + "]}]");
    Start(Town);
    const SceneObject& rick = NpcCache::Instance().Get("rick")->Object();
    const SceneObject* sign = NpcCache::Instance().Get("rick")->questSign;
    ASSERT_TRUE(sign);
    // On the players' three screens; before Rick, and aside to his left and to his right; each time coming from afar.
    for (const Vec2i& size : {Vec2i(720, 1280), Vec2i(960, 1280), Vec2i(1920, 1080)}) {
        for (const Vec2& stand : {Vec2(0, 4.5f), Vec2(-1.4f, 4.6f), Vec2(1.4f, 4.6f), Vec2(-0.8f, 4)}) {
            SCOPED_TRACE(fmt::format("at {}x{}, standing at {} {}", size.x, size.y, stand.x, stand.y));
            Screen::SetSize(size);
            // Twelve rounds, three sizes by four places. Each begins at the origin, out of reach
            // and with the button gone, so that its first frame on the screen is tested too.
            MovePlayer(0, 0);
            Step(2);
            ASSERT_FALSE(ui.IsVisible("NpcTalkView/Talk"));
            MovePlayer(stand.x, stand.y);
            // From the first frame on which the button shows; once the camera has come to rest behind the hero, over a
            // whole bob of the sign, up and down.
            constexpr int CameraAtRest = 60;
            bool shown = false;
            std::optional<Rect> atRest;
            // 190 frames: 60 for the camera to settle, then 130 for the sign's bob. Frames without
            // the button are passed over, and shown makes sure that it did appear.
            for (int frame = 0; frame < CameraAtRest + 130; ++frame) {
                Step();
                if (!ui.IsVisible("NpcTalkView/Talk"))
                    continue;
                const Rect talk = ui.Get("NpcTalkView/Talk").Get<RectTransform>().ScreenRect();
                const Rect bar = ui.Get("HealthBar.Player/Content").Get<RectTransform>().ScreenRect();
                ASSERT_FALSE(talk.Overlaps(ScreenBoxOf(*sign)) || talk.Overlaps(bar)) << "on frame " << frame;
                // The sign hangs under Rick's object and was tested just above. Left in, one box
                // around both would also take in the empty space between them.
                ASSERT_FALSE(talk.Overlaps(ScreenBoxOf(rick, sign))) << "over Rick on frame " << frame;
                ASSERT_TRUE(talk.Min().x >= 0 && talk.Min().y >= 0 && talk.Max().x <= size.x && talk.Max().y <= size.y)
                    << "off the screen on frame " << frame;
                shown = true;
                // Keeps the first place seen from frame 60 on; later frames leave it as it is and
                // are held to within one pixel of it.
                if (frame >= CameraAtRest)
                    atRest = atRest.value_or(talk);
                if (atRest) {
                    ASSERT_NEAR(Length(talk.Center() - atRest->Center()), 0, 1) << "on frame " << frame;
                }
            }
            ASSERT_TRUE(shown);
        }
    }
    ui.Tap("NpcTalkView/Talk");
    EXPECT_TRUE(Dialogue().IsOpen());
}

TEST_F(QuestScreenTest, AConversationIsTappedThroughAndStartsItsQuest)
{
    using enum DialogueSide;
    // Two lines on the right, then one on the left. No line is Solo, so that view does not exist.
    MeetRick(Line("rick", "Right") + "," + Line("rick", "Right") + "," + Line("player", "Left"));
    ui.Tap("NpcTalkView/Talk");
    EXPECT_TRUE(Player().IsUntargetable() && Player().IsMovementBlocked());
    Step();
    EXPECT_FALSE(ui.IsVisible("NpcTalkView/Talk"));
    EXPECT_EQ(ui.TextOf("Right/Speaker"), "Rick");
    EXPECT_EQ(Dialogue().GetViewBySide(Solo), nullptr);
    EXPECT_TRUE(View(Right).IsTypewriterPlaying());
    EXPECT_EQ(Opacity(Right), 1);
    EXPECT_EQ(Opacity(Left), 0);

    PassLine();
    // On the second line, still Rick's, the left side has come up dimmed and empty ahead of its
    // own first line.
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(Opacity(Left), QuestsDialogWindow::NON_ACTIVE_ALPHA);
    EXPECT_EQ(ui.TextOf("Left/Line"), "");

    PassLine();
    RunFor(2);
    EXPECT_EQ(Opacity(Right), 0);
    EXPECT_EQ(ui.TextOf("Left/Line"), "Point me at them.");
    EXPECT_FALSE(Quest().IsStarted());

    // The two seconds let the line finish typing, so a single tap leaves it; only then does the
    // quest start.
    ui.Tap("QuestsDialogWindow/Continue");
    Step();
    EXPECT_TRUE(Quest().IsStarted());
    EXPECT_FALSE(Dialogue().IsOpen() || Player().IsUntargetable() || Player().IsMovementBlocked() || IsTalkOffered());
}

TEST_F(QuestScreenTest, AConversationWaitsForTheCameraAlsoAfterItsLastLine)
{
    MeetRick(Line("rick", "Solo", FocusCue) + "," + Line("rick", "Solo", FocusCue));
    ui.Tap("Interaction");
    PassLine();
    // Skipping while the camera show is due must not use up the next line: it still has to type
    // once the conversation is back.
    View(DialogueSide::Solo).SkipTypewriter();
    WatchFocus();
    EXPECT_TRUE(View(DialogueSide::Solo).IsTypewriterPlaying());

    PassLine();
    // A further click during the closing camera show must neither end the talk early nor start the
    // quest.
    Dialogue().OnContinueClicked();
    EXPECT_FALSE(Quest().IsStarted());
    WatchFocus();
    EXPECT_TRUE(Quest().IsStarted());
    EXPECT_FALSE(Dialogue().IsOpen() || Player().IsUntargetable());
}

TEST_F(QuestScreenTest, NoBlowLandsWhileATalkIsOpenBesideTwoPunksThroughItsCameraShowToo)
{
    DefineQuest(QuestA, {Inert},
                R"("offers": [{"npc": "rick", "dialogue": [)" + Line("rick", "Solo", FocusCue) + "," +
                    Line("rick", "Solo") + "," + Line("rick", "Solo") + "]}]");
    const std::string punks = R"({"key": "circle_spawner_1", "unit": "enemy_punk", "position": [1.5, 0, 4.5],
        "radius": 1, "maxAlive": 2, "fillOnStart": true,
        "params": {"hp": 1000, "damage": 4, "cooldown": 0.6, "detectRadius": 8}})";
    // Splices the spawners into Town before its last brace, the one that closes the whole JSON
    // object.
    Start(std::string(Town).replace(std::string_view(Town).rfind('}'), 1, R"(, "spawners": [)" + punks + "]}"));
    MovePlayer(0, 4.5f);
    ASSERT_TRUE(RunUntil([] { return Player().Hp() < Player().hpMax.Value() - 8; }, 20));

    // From the tap on, with no frame between it and the talk's cover.
    const double hp = Player().Hp();
    ui.Tap("NpcTalkView/Talk");
    Step();
    ASSERT_TRUE(Dialogue().IsOpen());
    // A reader's pace: each line is read whole before the tap that leaves it, the first with a show of the camera.
    for (int line = 0; line < 3; ++line) {
        // Three seconds let the line type out, so one tap leaves it and the third tap ends the
        // talk.
        RunFor(3);
        ui.Tap("QuestsDialogWindow/Continue");
        if (line == 0)
            WatchFocus();
    }
    Step();
    EXPECT_FALSE(Dialogue().IsOpen());
    EXPECT_EQ(Player().Hp(), hp);
    // The punks strike again afterwards, which shows that it was the talk, not their absence, that
    // kept the hit points unchanged.
    EXPECT_TRUE(RunUntil([hp] { return Player().Hp() < hp; }, 10));
}

TEST_F(QuestScreenTest, ACompletionMayStartTheNextConversation)
{
    MeetRick(Line("rick", "Solo"));
    const auto lines = NpcCache::Instance().Get("rick")->Definition()->GetStartDialoguesForQuest(QuestA);
    int completed = 0;
    // Close runs the completion of the first conversation, and that starts the second from inside.
    // The closing must not sweep the new one away, and completed counts only the inner end. The
    // callbacks hold lines and completed by reference, so both must outlive the talk.
    Dialogue().StartDialogue(lines, nullptr, [&] { Dialogue().StartDialogue(lines, nullptr, [&] { ++completed; }); });
    Dialogue().Close();
    Step();
    EXPECT_EQ(ui.TextOf("Solo/Speaker"), "Rick");
    PassLine();
    EXPECT_EQ(completed, 1);
}

TEST_F(QuestScreenTest, TheLogListsUnfinishedQuestsFirstAndShowsWhereToGo)
{
    const auto locked = [](std::string_view display) {
        return fmt::format(R"({}, "lock": {{"quest": "{}", "display": "{}"}})", Inert, QuestA, display);
    };
    DefineQuest(QuestA, {Inert}, R"("rewards": [{"kind": "currency", "key": "GOLD", "amount": 7}])");
    DefineQuest(QuestB,
                {R"("action": {"kind": "Dialog", "npc": "leo", "dialogue": [)" + Line("leo", "Solo") + "]}",
                 locked("Obfuscated"), locked("Hidden")},
                R"("offers": [{"npc": "leo"}])");
    Start(Town);
    ui.Tap("Menu/Quests");
    EXPECT_TRUE(ui.IsVisible("NoQuests"));
    ui.Tap("QuestWindow/Close");

    Storage().StartQuest(QuestA);
    Storage().StartQuest(QuestB);
    ui.Tap("Menu/Quests");
    EXPECT_EQ(ui.TextOf("QuestName"), QuestTitle(Quest(QuestA)));
    EXPECT_THAT(ui.TextOf("QuestWindow/Rewards"), HasSubstr("7"));
    EXPECT_FALSE(ui.IsVisible("Details/Distance"));

    ui.Tap(*ui.FindAll("QuestItemView").at(1));
    Step();
    EXPECT_EQ(ui.TextOf("Details/Distance"), "12m");
    ASSERT_EQ(ui.FindAll("QuestStepItemView").size(), 2);
    EXPECT_TRUE(ui.Shows("???"));

    ui.Tap("Details/Show");
    WatchFocus();
    EXPECT_EQ(ui.TextOf("QuestName"), QuestTitle(Quest(QuestB)));

    Quest(QuestA).AddProgress(1);
    // One progress finishes QuestA, which drops below QuestB in the list.
    EXPECT_EQ(ui.TextOf("QuestItemView/Title"), QuestTitle(Quest(QuestB)));
    EXPECT_EQ(ui.FindAll("QuestItemView/Completed").size(), 1);
    EXPECT_EQ(ui.FindAll("QuestStepItemView").size(), 3);
    EXPECT_FALSE(ui.Shows("???"));

    Service<QuestWindow>::Require().SetSelectedQuest(&Quest(QuestA));
    Step();
    const Rect stamp = ui.Get("Details/CompletedOverlay").Get<RectTransform>().ScreenRect();
    for (const SceneObject* step : ui.FindAll("QuestStepItemView"))
        EXPECT_FALSE(stamp.Overlaps(step->Get<RectTransform>().ScreenRect()))
            << "a finished quest's steps stay legible";
}

TEST_F(QuestScreenTest, ATimedStepCountsDownOnTheHudAndInTheLog)
{
    DefineQuest(QuestA,
                {R"("timer": {"seconds": 5, "onEnd": "FailOnTimeout", "activator": "gong"}, )" + std::string(Inert)});
    StartQuestA(Town);
    ui.Tap("Menu/Quests");
    EXPECT_THAT(ui.TextOf("QuestStepItemView/Title"), HasSubstr("(NOT ACTIVE)"));

    // Until this restart the timer stands still. After 2.5 of its 5 s the rest is rounded up to
    // 00:03, and the log and the HUD agree.
    ActiveStep().TryRestart(true);
    RunFor(2.5f);
    EXPECT_THAT(ui.TextOf("QuestStepItemView/Title"), HasSubstr("(00:03)"));
    EXPECT_THAT(ui.TextOf("QuestInfoHudView/Step"), HasSubstr("(00:03)"));

    // The attempt has failed, but not the quest.
    RunFor(3);
    EXPECT_TRUE(ui.IsVisible("QuestStepItemView/Failed"));
    EXPECT_FALSE(ui.IsVisible("QuestItemView/Failed"));
}

TEST_F(QuestScreenTest, TheTrackerWaitsForALockedStepAndTakesTouchesOnlyOnItsRows)
{
    DefineQuest(QuestB, {Inert});
    // QuestA gets started, but its only step is hidden until QuestB is done, so the tracker has
    // nothing of it to show.
    DefineQuest(QuestA, {fmt::format(R"({}, "lock": {{"quest": "{}", "display": "Hidden"}})", Inert, QuestB)});
    StartQuestA(Town);
    // Meanwhile the tracker names only the quest that can be taken.
    ASSERT_EQ(ui.FindAll("QuestInfoHudView").size(), 1);
    EXPECT_EQ(ui.TextOf("QuestInfoHudView/Title"), QuestTitle(Quest(QuestB)));

    Storage().StartQuest(QuestB);
    Quest(QuestB).AddProgress(1);
    Step(2);
    ASSERT_EQ(ui.FindAll("QuestInfoHudView").size(), 1);
    EXPECT_EQ(ui.TextOf("QuestInfoHudView/Title"), QuestTitle(Quest(QuestA)));

    const Vec3 start = Player().Position();
    const Vec2 belowTheRow(ui.Get("QuestTracker").Get<RectTransform>().WorldCenter());
    // Presses inside the tracker's box but below its single row, then drags by 80: the touch must
    // pass through and move the player.
    ui.PressAt(belowTheRow);
    ui.MoveTo(belowTheRow + Vec2(0, -80));
    ui.Run(0.5f);
    EXPECT_GT(Distance(Player().Position(), start), 0.5f);
}

TEST_F(QuestScreenTest, BetweenQuestsTheTrackerAndTheArrowLeadToWhoeverOffersTheNext)
{
    const auto offer = [](std::string_view npc, std::string_view after) {
        return fmt::format(R"("offers": [{{"npc": "{}", "dialogue": [{}]}}] {})", npc, Line(npc, "Solo"), after);
    };
    DefineQuest(QuestA, {Inert}, offer("rick", ""));
    // QuestB is offered only after QuestA, so there is one giver at a time to point at.
    DefineQuest(QuestB, {Inert}, offer("leo", fmt::format(R"(, "after": "{}")", QuestA)));
    Start(Town);
    RunFor(0.5f);
    const auto* pointer = Service<Systems::QuestActiveStepPointerSystem>::Require().Pointer();
    ASSERT_NE(pointer, nullptr);
    const auto& arrow = *pointer;
    EXPECT_EQ(ui.TextOf("QuestInfoHudView/Title"), QuestTitle(Quest(QuestA)));
    EXPECT_EQ(ui.TextOf("QuestInfoHudView/Step"), "New quest: talk to Rick");
    // From the player Rick lies along z and Leo along x, so a component above 0.9 means that the
    // arrow points at the right one.
    EXPECT_GT(arrow.Object().Forward().z, 0.9f);

    Storage().StartQuest(QuestA);
    Step(2);
    EXPECT_EQ(ui.TextOf("QuestInfoHudView/Step"), StepText(ActiveStep()));
    Quest(QuestA).AddProgress(1);
    RunFor(0.5f);
    ASSERT_EQ(ui.FindAll("QuestInfoHudView").size(), 1);
    EXPECT_EQ(ui.TextOf("QuestInfoHudView/Title"), QuestTitle(Quest(QuestB)));
    EXPECT_EQ(ui.TextOf("QuestInfoHudView/Step"), "New quest: talk to Leo");
    EXPECT_TRUE(arrow.Object().IsActiveSelf());
    EXPECT_GT(arrow.Object().Forward().x, 0.9f);
    EXPECT_EQ(arrow.distanceText->GetText(), "12m");
}

TEST_F(QuestScreenTest, TheTrackerAndTheArrowNameTheFirstListedGiverWhereverThePlayerStandsAndAfterARestart)
{
    // Rick is the nearer at the start, and the nearest of all once the player stands by him.
    DefineQuest(QuestA, {Inert},
                fmt::format(R"("offers": [{{"npc": ["leo", "rick"], "dialogue": [{}]}}])", Line("leo", "Solo")));
    const auto expectLeo = [this](std::string_view where) {
        RunFor(0.5f);
        // Looked up on each call, because Relaunch comes between two of them and a pointer from
        // before it might no longer hold.
        const auto* pointer = Service<Systems::QuestActiveStepPointerSystem>::Require().Pointer();
        ASSERT_TRUE(pointer && pointer->Object().IsActiveSelf()) << where;
        EXPECT_EQ(ui.TextOf("QuestInfoHudView/Step"), "New quest: talk to Leo") << where;
        const Vec3 toLeo = NpcCache::Instance().Get("leo")->Object().Position() - Player().Position();
        // Between unit vectors the dot product is the cosine of the angle, so above 0.95 means
        // within about 18 degrees.
        EXPECT_GT(glm::dot(pointer->Object().Forward(), Normalized(toLeo)), 0.95f) << where;
    };
    Start(Town);
    expectLeo("at the start");
    MovePlayer(0, 4);
    expectLeo("beside Rick");
    Relaunch();
    MovePlayer(0, 4);
    expectLeo("beside Rick after a restart");
}

TEST_F(QuestScreenTest, TheAdOfferStandsAsideFromSomeoneWithSomethingToSay)
{
    MeetRick(Line("rick", "Solo"));
    Service<HudWindow>::Require().ShowRewardedAd(10, "GOLD", 5, {}, {});
    RunFor(0.5f);
    const auto offer = [this] { return ui.Get("Offer").Get<RectTransform>().ScreenRect(); };
    const Rect atFirst = offer();

    // Rick walks to where his middle shows under the card.
    const Camera& camera = *Camera::Main();
    const Ray ray = camera.ScreenPointToRay(atFirst.Center());
    // Meets the line of sight through the card's centre with the plane y = 1, the height of Rick's
    // middle. Taking one off again below puts him on the ground at y = 0.
    const Vec3 middle = ray.PointAt(ray.DistanceToPlane({0, 1, 0}, Axis::Up).value());
    SceneObject& rick = NpcCache::Instance().Get("rick")->Object();
    rick.SetPosition(middle - Axis::Up);
    Step(2);
    const Vec2 seen(camera.WorldToScreenPoint(middle));
    // Without this the next check would also pass for a Rick who did not stand under the card.
    ASSERT_TRUE(atFirst.Contains(seen));
    EXPECT_FALSE(offer().Contains(seen));

    // Once he has nothing more to say, the card may stand on him again.
    Storage().StartQuest(QuestA);
    Step(2);
    // Compared exactly: the card goes back to the very place it had, not merely near it.
    EXPECT_EQ(offer(), atFirst);
}

} // namespace
} // namespace Vardello::UI::Quests
