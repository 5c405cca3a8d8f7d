/*
 * Plays a camera focus from start to end and checks which windows are up at each stage.
 * FocusFromQuests closes the quests, hides the HUD and sends the camera off; on arrival a callback
 * opens the focus window, whose button sends the camera back. The controller remembers the last
 * closed window, and the HUD and that window return only at the end of the way back.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/ui/FocusCameraWindow.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/units/systems/FocusCameraSystem.h"
#include "support/EngineTest.h"

namespace Content::Scripts::UI::New::FocusCamera {
namespace {

using namespace Engine;
using Helpers::New::WindowsController;

struct Hud : Helpers::ServiceWindow<Hud> {
    bool IsConstant() const override { return true; }
    // Keeps the HUD out of LastClosedWindow, so that it cannot push out the quests that have to
    // return.
    bool IgnoreForLastClosed() const override { return true; }
};
struct Quests : Helpers::ServiceWindow<Quests> {};

class FocusCameraWindowTest : public Testing::EngineTest {
protected:
    FocusCameraWindowTest()
    {
        window.button = window.Object().AddChild("Done").Add<Button>();
        controller.windows = {hud, quests, window};
        controller.hudObjects = {hud.Object()};
        controller.joystick = stick;
        Utils::Service<Systems::FocusCameraSystem>::Set(&system);
        scene.SetActive(true);
        Step();
    }

    /// What the quests window's show button does: remember it, clear the HUD and look at the target.
    void FocusFromQuests()
    {
        // Closing comes first, as it is what makes the controller remember the quests. The 1.1 s
        // cover the camera's way to the target, after which the focus window is open.
        quests.Close();
        controller.HideAllHUDObjects();
        system.FocusOnTarget(&target, [] { Utils::Service<FocusCameraWindow>::Get()->Open(); });
        RunFor(1.1f);
    }
    // Judged by whether the canvas group takes input, not by whether the object is active.
    static bool IsShown(const Helpers::AWindow& shown) { return shown.Object().Get<CanvasGroup>().interactable; }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    WindowsController& controller = scene.Add<WindowsController>();
    Systems::FocusCameraSystem& system = scene.Add<Systems::FocusCameraSystem>();
    Hud& hud = scene.AddChild("Hud").Add<Hud>();
    Quests& quests = scene.AddChild("Quests").Add<Quests>();
    FocusCameraWindow& window = scene.AddChild("Focus").Add<FocusCameraWindow>();
    SceneObject& stick = scene.AddChild("Stick");
    SceneObject& target = scene.AddChild("Target", {5, 0, 5});
};

TEST_F(FocusCameraWindowTest, ButtonEndsTheFocusAndTheHudAndTheRememberedWindowReturnWithTheCamera)
{
    quests.Open();
    FocusFromQuests();
    EXPECT_TRUE(IsShown(window));
    EXPECT_FALSE(IsShown(hud) || IsShown(quests) || stick.IsActiveSelf());

    window.button->Click();
    EXPECT_FALSE(IsShown(window));
    // The focus window's own closing must not replace the remembered one.
    EXPECT_EQ(controller.LastClosedWindow.Get(), &quests);
    // Half a second into the way back the HUD is still hidden; 0.5 + 0.6 = 1.1 s cover the whole
    // of it.
    RunFor(0.5f);
    EXPECT_FALSE(IsShown(hud));
    RunFor(0.6f);
    EXPECT_TRUE(IsShown(hud) && IsShown(quests) && stick.IsActiveSelf());
    EXPECT_EQ(controller.LastClosedWindow.Get(), nullptr);
}

TEST_F(FocusCameraWindowTest, WithoutARememberedWindowOnlyTheHudComesBack)
{
    FocusFromQuests();
    // Emptied by hand, because the helper has just closed the quests window.
    controller.LastClosedWindow = nullptr;
    window.button->Click();
    RunFor(1.1f);
    EXPECT_TRUE(IsShown(hud) && !IsShown(quests));
}

} // namespace
} // namespace Content::Scripts::UI::New::FocusCamera
