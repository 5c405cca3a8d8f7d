/*
 * Plays map events from their trigger to the settled scene: zones that open when a boss falls, a
 * portal lit slot by slot, paid doors, location gates, and the camera focus that shows such
 * changes. Tests describe a small level in JSON, move the player or clear a spawner, let game time
 * run, and read the result from the scene, the navigation mesh and the popup text. Relaunch()
 * inside a test stands for a restart, so the checks behind it prove what was saved.
 */
#include "economy/wallet/CurrenciesModel.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "support/game/WorldTest.h"
#include "world/map/IWorldPopups.h"
#include "world/map/InterestPointKinds.h"
#include "world/map/LocationZone.h"
#include "world/map/LongTermPortal.h"
#include "world/map/MapZone.h"
#include "world/systems/FocusCameraSystem.h"
#include "world/systems/LocationNotificationSystem.h"

namespace Testing {
namespace {

using namespace Map;

/// Writes down what would be on the screen.
struct TestPopups : IWorldPopups {
    void ShowDoorPopup(KeyDoorTrigger& door, const std::string&, int current, int cost, const std::string&,
                       std::function<void()>) override
    {
        RefreshDoorPopup(door, current, cost);
    }
    void RefreshDoorPopup(KeyDoorTrigger&, int current, int cost) override
    {
        // The amount held is not capped at the cost: six keys for a door of three read "6/3".
        shown = fmt::format("{}/{}", current, cost);
    }
    void HideDoorPopup(KeyDoorTrigger&) override { shown.clear(); }
    void ShowZoneLockPopup(Component&, Vec3, const std::string& label) override { shown = label; }
    void HideZoneLockPopup(Component&) override { shown.clear(); }

    // Doors and zone locks share this one text: the last call wins, and hiding either kind empties
    // it.
    std::string shown;
};

class MapTest : public WorldTest {
protected:
    /// Two bosses and their portal; the first also guards a zone.
    void StartWithBosses()
    {
        const char* once = R"("maxAlive": 1, "once": true)";
        // fmt turns doubled braces into single ones, and the two bare pairs take the spawner
        // entries. The order of "bosses" gives the portal's slots, so boss_spawner_1 lights
        // slots[0].
        Start(fmt::format(R"({{"spawners": [{}, {}],
            "mapZones": [{{"key": "test_zone_01", "boss": "boss_spawner_1", "position": [0, 0, 8],
                "barriers": [{{"position": [0, 0, 8], "width": 8}}]}}],
            "portals": [{{"saveId": "p", "position": [-20, 0, 0], "bosses": ["boss_spawner_1", "boss_spawner_2"]}}]}})",
                          SpawnerEntry("boss_spawner_1", {20, 0}, once),
                          SpawnerEntry("boss_spawner_2", {25, 0}, once)));
    }
    static const TestPopups& AddPopups()
    {
        const auto popups = std::make_shared<TestPopups>();
        Service<IWorldPopups>::Set(popups);
        return *popups;
    }
    // The ray runs along x = 0 from z = 4 to z = 12, across z = 8 where the tests place their
    // barrier or door. A hit means that the mesh is cut there.
    static bool IsWayClear() { return !NavMesh::Raycast({0, 0, 4}, {0, 0, 12}); }
    // Looked up on every call, so that a test can use it on both sides of a Relaunch() without
    // keeping a reference.
    static MapZone& Zone() { return *MapZonesCache::Instance().Get("test_zone_01"); }
    static LongTermPortal& Portal() { return *Scenes::FindFirst<LongTermPortal>(); }
    static Systems::FocusCameraSystem& Focus() { return Service<Systems::FocusCameraSystem>::Require(); }
    static float CameraX() { return Camera::Main()->Object().Position().x; }
    static bool IsPlayerFree() { return !Player().IsMovementBlocked() && !Player().IsUntargetable(); }
};

TEST_F(MapTest, ABossOpensItsZoneAndThenLightsThePortal)
{
    StartWithBosses();
    const TestPopups& popups = AddPopups();
    MovePlayer(1, 6);
    RunFor(1);
    EXPECT_EQ(popups.shown, "Defeat the boss to pass");
    EXPECT_FALSE(IsWayClear());
    Screenshot("barrier_closed");

    int opened = 0;
    Zone().OnZoneOpened.Subscribe(scope, [&] { ++opened; });
    ClearSpawner("boss_spawner_1");
    RunFor(2.35f);
    Screenshot("barrier_opening");
    RunFor(2);
    EXPECT_TRUE(FocusWindow().IsOpen());
    EXPECT_EQ(FocusWindow().infoText->GetText(), "The back yard is open!");
    EXPECT_EQ(opened, 0) << "the show waits for the player";

    PressContinue();
    // Continue ends the zone's show, which fires OnZoneOpened, and the portal's show follows at
    // once: the camera goes to the portal's x of -20 while the player stays locked.
    RunFor(1.5f);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(CameraX(), -20, 0.1f) << "the portal took the camera over";
    EXPECT_TRUE(Player().IsMovementBlocked());
    Screenshot("portal_lighting");
    EXPECT_TRUE(RunUntil(IsPlayerFree));
    EXPECT_EQ(popups.shown, "");
    EXPECT_TRUE(IsWayClear());

    Relaunch();
    EXPECT_TRUE(IsWayClear());
    EXPECT_EQ(Scenes::FindByName("RoadBlock"), nullptr);
    // One boss of two is down, so the restart restores slot 0 as lit but leaves the portal
    // incomplete, and no show plays again.
    EXPECT_TRUE(Portal().slots[0].activeVisual->IsActiveSelf());
    EXPECT_FALSE(Portal().slots[1].Activated() || Portal().IsCompleted() || Focus().IsFocusing());

    Zone().CloseZone();
    RunFor(1);
    EXPECT_FALSE(IsWayClear());
}

TEST_F(MapTest, PortalShowsQueueAndTheLastCompletesIt)
{
    StartWithBosses();
    // Both calls come before any time has passed, so the second show has to wait. When slot 0
    // reports itself activated, slot 1 must still be dark.
    Portal().OnBossCleared(Portal().slots[0], false);
    Portal().OnBossCleared(Portal().slots[1], false);
    ASSERT_TRUE(RunUntil([] { return Portal().slots[0].Activated(); }));
    EXPECT_FALSE(Portal().slots[1].activeVisual->IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return Portal().IsCompleted(); }));
    Screenshot("portal_complete");
    EXPECT_TRUE(RunUntil(IsPlayerFree));
}

TEST_F(MapTest, AQuitDuringAPortalShowLosesNothing)
{
    StartWithBosses();
    // No time runs between the kills and the restart, so the portal is not yet complete. The
    // relaunch has to reach the final state from the save, without a show.
    ClearSpawner("boss_spawner_2");
    ClearSpawner("boss_spawner_1");
    EXPECT_FALSE(Portal().IsCompleted());
    Relaunch();
    EXPECT_TRUE(Portal().IsCompleted());
    EXPECT_TRUE(Zone().IsOpen());
    EXPECT_FALSE(Focus().IsFocusing());
}

TEST_F(MapTest, NoInterruptionOfAFocusLeavesThePlayerLocked)
{
    Start();
    SceneObject& east = SceneObject::Create("East");
    east.SetPosition({15, 0, 0});
    const auto show = [&] { FocusWindow().FocusOn(&east, nullptr, -1, -1, {}); };
    const auto handOver = [&] { return StartTask(scope, Focus().RequestHandoverAsync(east, nullptr, -1)); };
    // Lets a running move end, closes and reverts whatever is left, and gives the camera time to
    // return to x = 0.
    const auto expectFreedom = [&](const char* what) {
        RunFor(1.2f);
        FocusWindow().Close();
        Focus().RevertToOriginal();
        RunFor(1.2f);
        EXPECT_TRUE(IsPlayerFree() && !Focus().IsFocusing()) << what;
        EXPECT_NEAR(CameraX(), 0, 0.1f) << what;
    };

    show();
    // Waits for an arrival that never comes, as another focus replaces this one after 0.3 seconds.
    // The wait must end all the same, or its caller would hang.
    const TaskHandle arrival = StartTask(scope, Focus().WaitForFocusCompletionAsync());
    RunFor(0.3f);
    Focus().FocusOnTarget(&Player().Object(), &east);
    Step(2);
    EXPECT_FALSE(arrival.IsRunning());
    expectFreedom("a focus that is replaced");

    show();
    RunFor(1.2f);
    EXPECT_NEAR(CameraX(), 15, 0.1f);
    PressContinue();
    const TaskHandle homecoming = StartTask(scope, Focus().WaitForRevertCompletionAsync());
    RunFor(0.3f);
    // Cuts the return short at 0.3 seconds. The task that waits for the homecoming must finish,
    // while the player stays locked for the new focus.
    show();
    RunFor(1.2f);
    EXPECT_FALSE(homecoming.IsRunning());
    EXPECT_TRUE(Player().IsMovementBlocked() && Player().IsUntargetable());
    PressContinue();
    RunFor(0.3f);
    const TaskHandle handover = handOver();
    expectFreedom("a focus, and a hand-over, during a return");
    EXPECT_FALSE(handover.IsRunning());

    show();
    RunFor(0.3f);
    Focus().RevertToOriginal();
    expectFreedom("a window whose camera somebody else sent back");
}

TEST_F(MapTest, AToggleGrowsWhatItShowsAndSwitchesOffOnlyAfterTheShrink)
{
    SceneObject& shown = SceneObject::Create("Shown");
    SceneObject& hidden = SceneObject::Create("Hidden");
    shown.SetActive(false);
    // The old scale must not matter: the object grows from 0 to 1, not back to 3.
    shown.SetLocalScale(3);
    InterestPoints::ToggleObjectsInterestPoint point;
    point.objects = {{shown, true}, {hidden, false}, {nullptr, true}};
    // A linear ease makes the middle predictable: after 0.25 seconds both objects are at 0.5, one
    // growing and one shrinking, and by 0.55 seconds the task is over.
    point.easeType = Ease::Linear;

    const TaskHandle show = StartTask(scope, point.Interact());
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_EQ(shown.LocalScale(), Vec3(0));
    RunFor(0.25f);
    EXPECT_NEAR(shown.LocalScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(hidden.LocalScale().x, 0.5f, 0.05f);
    EXPECT_TRUE(hidden.IsActiveSelf()) << "still shrinking";
    RunFor(0.3f);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_EQ(shown.LocalScale(), Vec3(1));
    EXPECT_FALSE(hidden.IsActiveSelf());

    point.animated = false;
    point.objects = {{shown, false}, {hidden, true}};
    EXPECT_FALSE(StartTask(scope, point.Interact()).IsRunning());
    EXPECT_FALSE(shown.IsActiveSelf());
    EXPECT_TRUE(hidden.IsActiveSelf());
}

TEST_F(MapTest, AKeyDoorIsPaidOnceAndStaysOpen)
{
    Start(R"({"doors": [{"saveId": "yard", "position": [0, 0, 8], "cost": 3}]})");
    const TestPopups& popups = AddPopups();
    Player().wallet->Add("KEY_TEST", 2);
    MovePlayer(1, 6.5f);
    EXPECT_TRUE(Interact());
    EXPECT_EQ(popups.shown, "2/3");
    RunFor(1);
    EXPECT_FALSE(IsWayClear());
    Screenshot("door_closed");

    Player().wallet->Add("KEY_TEST", 4);
    EXPECT_EQ(popups.shown, "6/3");
    EXPECT_TRUE(Interact());
    MovePlayer(0, 0);
    MovePlayer(0, 6.5f);
    EXPECT_FALSE(Interact());
    RunFor(1);
    EXPECT_TRUE(IsWayClear());

    Relaunch();
    EXPECT_TRUE(IsWayClear());
    // 2 + 4 - 3 = 3, so the door took its price once and the restart did not take it again.
    EXPECT_EQ(Player().wallet->Get("KEY_TEST"), 3);
}

TEST_F(MapTest, AGateAnnouncesOnlyANewLocation)
{
    struct Notices : Systems::ILocationNotices {
        void EnqueueArrival(const LocationZone& zone) override { shown.push_back(zone.locationKey); }
        std::vector<std::string> shown;
    };
    const auto notices = std::make_shared<Notices>();
    // The level holds only zone2 and ZONE_2. The second gate names a location and a map zone that
    // it does not have, so passing it announces nothing and leaves the current key at "zone2".
    Start(R"({"mapZones": [{"key": "zone2", "position": [0, 0, 0]}],
        "locationZones": [{"key": "ZONE_2", "position": [0, 0, 0]}],
        "gates": [{"location": "ZONE_2", "mapZone": "zone2", "position": [0, 0, 8], "width": 6},
                  {"location": "ZONE_3", "mapZone": "zone3", "position": [0, 0, 16], "width": 6}]})");
    // Both runs write to the same list, so a single entry in the end means that the restart
    // remembers the arrival.
    for (int run = 0; run < 2; ++run) {
        Service<Systems::ILocationNotices>::Set(notices);
        MovePlayer(0, 8);
        MovePlayer(0, 16);
        EXPECT_EQ(Player().CurrentMapZoneKey(), "zone2");
        Relaunch();
    }
    EXPECT_THAT(notices->shown, testing::ElementsAre("ZONE_2"));
}

TEST_F(MapTest, ABossThatEndsAQuestIsTappedThroughItsRewardZoneAndPortal)
{
    // The step and the zone wait for the same boss, so one kill sets off the quest's reward, the
    // zone's show and the portal's.
    DefineQuest(QuestA, {R"("action": {"kind": "ClearSpawner", "spawners": ["boss_spawner_1"]})"},
                R"("rewards": [{"kind": "gems", "amount": 5}])");
    StartWithBosses();
    Storage().StartQuest(QuestA);
    ClearSpawner("boss_spawner_1");
    RunFor(3);
    Screenshot("reward_over_zone_show");

    ui.Tap("Claim");
    RunFor(0.5f);
    ui.Tap("FocusCameraWindow/Continue");
    ASSERT_TRUE(RunUntil(IsPlayerFree));
    EXPECT_TRUE(Portal().slots[0].Activated() && IsWayClear() && ui.IsVisible("HudWindow"));
    Relaunch();
    EXPECT_EQ(Player().wallet->Get("GEMS"), 5);
    EXPECT_FALSE(ui.IsVisible("LootRewardWindow"));
}

TEST_F(MapTest, APointMayActBeforeTheCameraLeavesAFixedPoseForIt)
{
    StartWithBosses();
    SceneObject& perch = SceneObject::Create("Perch");
    perch.SetPosition({15, 8, 0});
    Focus().FocusOnTarget(&perch, &perch, 0);
    Step(2);
    // Only the last point is changed. It now acts while the camera is still at the perch, x = 15,
    // and the camera sets out for the zone afterwards.
    Zone().pointsOnOpen.back()->interactInvokeType = InteractInvokeTypes::BeforeFocus;
    Zone().OpenZone();
    ASSERT_TRUE(RunUntil([] { return Scenes::FindByName("RoadBlock") == nullptr; }));
    EXPECT_NEAR(CameraX(), 15, 0.1f);

    RunFor(0.6f);
    EXPECT_NEAR(CameraX(), 7.5f, 2) << "half way";
    RunFor(0.8f);
    EXPECT_NEAR(CameraX(), 0, 0.1f);
    PressContinue();
    EXPECT_TRUE(RunUntil(IsPlayerFree));
}

class PointFocusTest : public MapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PointFocusTest, ShowsATargetOfItsOwnOnlyWhenToldTo)
{
    StartWithBosses();
    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetPosition({15, 0, 8});
    FocusSettings& settings = Zone().pointsOnOpen.back()->focusSettings;
    // The point is set in both runs and only the flag differs: with false the camera must ignore
    // the sign at x = 15 and stay with the zone at x = 0.
    settings.focusPoint = sign;
    settings.useCustomFocus = GetParam();
    Zone().OpenZone();
    ASSERT_TRUE(RunUntil([] { return Scenes::FindByName("RoadBlock") == nullptr; }));
    RunFor(1.4f);
    EXPECT_NEAR(CameraX(), GetParam() ? 15 : 0, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Map, PointFocusTest, ::testing::Bool());

} // namespace
} // namespace Testing
