/*
 * Drives the legacy yard through its screens and checks the popups that its buildings and its gym
 * station offer. DoorOf finds where a building's popup should come up, MovePlayerTo sets the
 * player and the camera there, and the fixture's ui then reads, taps and measures what opened.
 * Popups come up over the frames after a warp, so the tests run frames before they look. Each test
 * launches the scene itself, and the popups are named by their paths in the UI tree, so a renamed
 * object there breaks these tests.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/trainings/TrainingBase.h"
#include "legacy/ui/trainings/TrainingsPopup.h"
#include "legacy/ui/world/WorldUnitHealthBarWindow.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/world/Construction.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

using LegacyBuildingScreensTest = Testing::GameTest;

/// The door area of the yard's building.
Vec3 DoorOf(std::string_view key)
{
    // The spot is that of the building's trigger, not of the building itself, and the first
    // building with exactly this key wins.
    for (const auto* building : Scenes::FindAll<::Content::Scripts::Constructions::Construction>())
        if (building->constructionKey == key)
            return building->trigger->Object().Position();
    // Throwing stops the test at a mistyped key, rather than sending the player to some default
    // spot where a later check would fail with a less telling message.
    throw std::logic_error("no such building");
}

/// Sets the scene's player down at the spot, where he notices the doors as he would on foot, and the camera with him as
/// after any teleport.
void MovePlayerTo(Vec3 position)
{
    Character* player = Character::Player();
    if (!player)
        throw std::logic_error("the scene has no player");
    // The warp comes before the snap: a camera snapped first would settle on the old spot and
    // still have the way to the new one to glide, which would shift what the tests measure on
    // screen.
    player->Motion().Warp(position);
    ::Content::Scripts::Utils::Service<::Content::Scripts::Cameras::MainCamera>::Require().virtualCamera->Snap();
}

TEST_F(LegacyBuildingScreensTest, AtTheHomesDoorItsPopupOpensTheHomesWindowByTouchAndItsCloseButtonShutsIt)
{
    Launch("legacy");
    MovePlayerTo(DoorOf("home"));
    RunFor(0.5f);
    EXPECT_FALSE(ui.IsVisible("LegacyBedPopup/Content")) << "the bed's popup waits for the player at the bed";
    // Each pass shuts the window it opened, so the second size finds the door's popup ready to be
    // tapped again without a new warp.
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        RunFor(0.2f);
        Screenshot(size.x == 540 ? "legacy_yard_home_540" : "legacy_yard_home_1080");
        ui.Tap("LegacyHomePopup/Content/Open");
        RunFor(0.3f);
        EXPECT_EQ(ui.TextOf("LegacyConstructionWindow/TitlePlate/Title"), "Home");
        EXPECT_EQ(ui.TextOf("LegacyConstructionWindow/Building/Level"), "1 / 10 Level");
        Screenshot(size.x == 540 ? "legacy_yard_home_window_540" : "legacy_yard_home_window_1080");
        ui.Tap("LegacyConstructionWindow/Close");
        RunFor(0.3f);
        EXPECT_FALSE(ui.IsVisible("LegacyConstructionWindow/Building"));
    }
}

TEST_F(LegacyBuildingScreensTest, TheBedAndTheDoctorShowTheirOffersAtTheirDoors)
{
    Launch("legacy");
    MovePlayerTo(DoorOf("bed"));
    RunFor(1.5f);
    EXPECT_EQ(ui.TextOf("LegacyBedPopup/Content/Header"), "Bed");
    EXPECT_TRUE(ui.CanReach(ui.Get("LegacyBedPopup/Content/Sleep")));
    Screenshot("legacy_yard_bed_540");
    MovePlayerTo(DoorOf("doctor"));
    RunFor(1.5f);
    // Leaving for the doctor must also take the bed's card down within the same second and a half.
    EXPECT_FALSE(ui.IsVisible("LegacyBedPopup/Content"));
    EXPECT_TRUE(ui.CanReach(ui.Get("LegacyDoctorPopup/Content/Exchange")));
    Screenshot("legacy_yard_doctor_540");
}

// At each door the player still sees himself and the whole card: the building's popup, with all it holds, stays clear
// of him and his health bar on a narrow phone, a tablet and a wide window, and its buttons stay within reach. Set down
// there as by a teleport, the popup opens where it then stays.
TEST_F(LegacyBuildingScreensTest, ABuildingsPopupLeavesThePlayerInSightOnEveryScreen)
{
    Launch("legacy");
    RunFor(0.5f);
    const auto* bars = Scenes::FindFirst<::Content::Scripts::UI::New::Unit::WorldUnitHealthBarWindow>();
    ASSERT_TRUE(bars);
    // Card, health bar and feet are all brought into this canvas's local space before they are
    // compared; mixing in screen pixels would make the overlap check meaningless.
    const RectTransform& canvas =
        ::Content::Scripts::Utils::Service<::Content::Scripts::UI::Helpers::New::MainCanvas>::Require().RectTransform();
    // The home and the gym share a popup, so each follows another door's.
    const struct {
        const char* building;
        const char* card;
        const char* button;
    } doors[] = {{"home", "LegacyHomePopup/Content", "LegacyHomePopup/Content/Open"},
                 {"bed", "LegacyBedPopup/Content", "LegacyBedPopup/Content/Sleep"},
                 {"gym", "LegacyHomePopup/Content", "LegacyHomePopup/Content/Open"},
                 {"doctor", "LegacyDoctorPopup/Content", "LegacyDoctorPopup/Content/Exchange"}};
    for (Vec2i size : {Vec2i(720, 1280), Vec2i(540, 1260), Vec2i(960, 1280), Vec2i(1920, 1080)}) {
        // The player still stands at the last pass's door here, so the next popup opens at the new
        // size rather than being resized while open.
        Screen::SetSize(size);
        for (const auto& [building, card, button] : doors) {
            const std::string where = fmt::format("{} at {}x{}", building, size.x, size.y);
            MovePlayerTo(DoorOf(building));
            // Stops at the first frame that shows the button, so the position taken next is where
            // the popup opened. Were the home and the gym neighbours in the table, the button left
            // over from the one could end the wait for the other at once.
            for (int frame = 0; frame < 60 && !ui.IsVisible(button); ++frame)
                Step();
            ASSERT_TRUE(ui.IsVisible(button)) << where;
            const Vec2 opened = ui.Get(button).Get<RectTransform>().ScreenRect().Center();
            for (int frame = 0; frame < 90; ++frame) {
                Step();
                ASSERT_TRUE(ui.IsVisible(button)) << where << ": the popup closed at frame " << frame;
                const Vec2 now = ui.Get(button).Get<RectTransform>().ScreenRect().Center();
                // Measured from the opening position, not from the frame before, so slow drift
                // adds up: a tenth of a pixel a frame fails after about ten frames.
                ASSERT_LT(glm::length(now - opened), 1.f) << where << ": the button moved at frame " << frame;
            }
            const RectTransform* bar = bars->PlayerBar();
            ASSERT_TRUE(bar) << where;
            // The bounds take in the children too, so a part that sticks out of the card's own
            // rectangle counts.
            const Rect whole = ui.Get(card).Get<RectTransform>().BoundsWithChildren(canvas.Object());
            const Vec2 feet = canvas.ScreenToLocal(
                Vec2(Camera::Main()->WorldToScreenPoint(Character::Player()->Object().Position())));
            const Rect head = bar->BoundsWithChildren(canvas.Object());
            // The smallest rectangle around the health bar and the feet stands for the whole
            // player. With a bar from (-60, 200) to (60, 220) and feet at (0, -40) it runs from
            // (-60, -40) to (60, 220).
            const Rect figure = Rect::FromMinMax(glm::min(head.Min(), feet), glm::max(head.Max(), feet));
            EXPECT_FALSE(whole.Overlaps(figure)) << where;
            EXPECT_TRUE(ui.CanReach(ui.Get(button))) << where;
            Screenshot(fmt::format("legacy_yard_{}_{}x{}", building, size.x, size.y));
        }
    }
}

// Walking up to a door, the player lets the stick go and reaches for the popup's button while the camera still glides
// to rest: the popup has opened clear of the HUD and its button stays under the finger, on a phone, a tablet and a
// wide window.
TEST_F(LegacyBuildingScreensTest, APopupReachedOnFootOpensClearOfTheHudAndHoldsStillWhileTheCameraComesToRest)
{
    const struct {
        const char* building;
        const char* card;
        const char* button;
        // Offset along x from the door to the start of the walk; its sign also picks the stick's
        // direction, so -9 starts on the low side and pushes towards higher x.
        float from;
    } walks[] = {{"doctor", "LegacyDoctorPopup/Content", "LegacyDoctorPopup/Content/Exchange", -9},
                 {"bed", "LegacyBedPopup/Content", "LegacyBedPopup/Content/Sleep", -5},
                 {"gym", "LegacyHomePopup/Content", "LegacyHomePopup/Content/Open", -9}};
    const char* hud[] = {"LegacyMainWindow/Menu",       "LegacyMainWindow/Shield",     "LegacyMainWindow/ThumbRest",
                         "LegacyMinimapWindow/Minimap", "LegacyHeaderWindow/Counters", "StickArea/Stick"};
    for (Vec2i size : {Vec2i(720, 1280), Vec2i(960, 1280), Vec2i(1920, 1080)}) {
        Screen::SetSize(size);
        Launch("legacy");
        // Set again so that the checks run at this size whatever size the launch leaves.
        Screen::SetSize(size);
        RunFor(0.5f);
        for (const auto& walk : walks) {
            const std::string where = fmt::format("{} at {}x{}", walk.building, size.x, size.y);
            MovePlayerTo(DoorOf(walk.building) + Vec3(walk.from, 0, 0));
            RunFor(2.5f);
            const Vec2 stick = ui.Press("StickArea/Stick");
            ui.MoveTo(stick + Vec2(walk.from < 0 ? 150 : -150, 0));
            // At most ten seconds of walking, 600 frames of a sixtieth; if the popup never comes,
            // the assertion after the release reports it.
            for (int frame = 0; frame < 600 && !ui.IsVisible(walk.button); ++frame)
                ui.Run(1 / 60.f);
            ui.Run(0.25f);
            ui.Release();
            ASSERT_TRUE(ui.IsVisible(walk.button)) << where;
            // Taken only after the finger is lifted, so movement during the walk is not counted,
            // only what the camera's coming to rest does to the button.
            const Vec2 opened = ui.Get(walk.button).Get<RectTransform>().ScreenRect().Center();
            for (int frame = 0; frame < 90; ++frame) {
                Step();
                const Vec2 now = ui.Get(walk.button).Get<RectTransform>().ScreenRect().Center();
                ASSERT_LT(glm::length(now - opened), 1.f) << where << ": the button moved at frame " << frame;
            }
            // Both sides of this comparison are screen rectangles, and the card's is its own,
            // without its children.
            const Rect card = ui.Get(walk.card).Get<RectTransform>().ScreenRect();
            for (const char* part : hud)
                EXPECT_FALSE(card.Overlaps(ui.Get(part).Get<RectTransform>().ScreenRect()))
                    << where << " under " << part;
            EXPECT_TRUE(ui.CanReach(ui.Get(walk.button))) << where;
            Screenshot(fmt::format("legacy_popup_on_foot_{}_{}x{}", walk.building, size.x, size.y));
        }
        Quit();
    }
}

TEST_F(LegacyBuildingScreensTest, AtTheGymWithTooLittleEnergyItsOfferLightsUpAsTheEnergyComesBack)
{
    Launch("legacy");
    auto& energy = ::Content::Scripts::Utils::Service<::Content::Scripts::DataModels::EnergyModel>::Require();
    // Spending the whole amount leaves nothing, so the offer must open with its button dark.
    energy.Spend(energy.Amount());
    TrainingBase* gym = TrainingBase::Get("gym");
    ASSERT_TRUE(gym);
    MovePlayerTo(gym->Object().Position());
    RunFor(0.5f);
    ASSERT_TRUE(ui.IsVisible("LegacyTrainingsPopup/Start"));
    PriceButton& start = *::Content::Scripts::Utils::Service<TrainingsPopup>::Require().startButton;
    EXPECT_FALSE(start.Interactable());

    const float price = gym->Training()->PricePerTrainingAmount();
    // The regeneration rate counts as seconds per point. At a price of 10 and 3 seconds a point,
    // 30 seconds are needed from zero and 36 allowed; the two extra points are slack.
    const float wait = (price + 2) * energy.RegenRateSeconds();
    ASSERT_TRUE(RunUntil([&] { return start.Interactable(); }, wait)) << "the energy regenerates while it is open";
    // Guards the other side: the button must not light up before the energy covers the price.
    EXPECT_GE(energy.Amount(), price);
    Screen::SetSize({540, 960});
    RunFor(0.2f);
    Screenshot("legacy_gym_offer_with_energy_540");
    ui.Tap("LegacyTrainingsPopup/Start");
    // No frame runs between the tap and this check, so the tap itself has to start the training.
    EXPECT_TRUE(gym->Training()->IsStarted());
}

} // namespace
} // namespace Vardello::Content
