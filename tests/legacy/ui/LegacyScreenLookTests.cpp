/*
 * Takes the header and the camera close-up through a full round on two portrait sizes. Each pass
 * spends energy, checks the counters, hides the HUD, sends the camera to a target and opens the
 * close-up from the camera's callback, then taps Done and expects the header back. Both passes
 * share one scene, so the first must leave it as it found it.
 */
#include "content/legacy/ui/LegacyHudLayout.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/ui/FocusCameraWindow.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/header/HeaderWindow.h"
#include "legacy/units/systems/FocusCameraSystem.h"

namespace Content::Scripts::UI::New {
namespace {

using namespace Engine;
using Vardello::Content::Legacy::AddLegacyFocusCameraWindow;
using Vardello::Content::Legacy::AddLegacyHeaderWindow;

/// The older screens as the scene lays them out, on a phone in portrait.
class LegacyScreenLookTest : public DataModels::Testing::LegacyModelsTest {
protected:
    LegacyScreenLookTest()
    {
        StartRoot();
        Utils::Service<Systems::FocusCameraSystem>::Set(&system);
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        controller.windows = {header, focus};
        // Hiding the HUD works on this list; without the header in it, the counters would stay
        // visible during the close-up.
        controller.hudObjects = {header.Object()};
        scene.SetActive(true);
        Step();
    }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    Systems::FocusCameraSystem& system = scene.Add<Systems::FocusCameraSystem>();
    Header::HeaderWindow& header = AddLegacyHeaderWindow(scene);
    FocusCamera::FocusCameraWindow& focus = AddLegacyFocusCameraWindow(scene);
};

TEST_F(LegacyScreenLookTest, HeaderAndCloseUpFitEveryPortraitScreenAndTheCloseUpEndsByTouch)
{
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        // With some energy gone there is something to refill when the Refill element is looked for
        // below.
        Model<DataModels::EnergyModel>().Spend(1);
        Step(2);
        EXPECT_TRUE(ui.IsVisible("LegacyHeaderWindow/Counters/LegacyHeaderCurrencyView/Amount"));
        EXPECT_EQ(ui.TextOf("LegacyHeaderCurrencyView/Amount"), "100");
        EXPECT_TRUE(ui.IsVisible("LegacyHeaderEnergyView/Refill"));

        controller.HideAllHUDObjects();
        // The window opens from the callback, not right away, so the wait that follows has to
        // cover the camera's move as well as the opening.
        system.FocusOnTarget(&scene, [] { Utils::Service<FocusCamera::FocusCameraWindow>::Get()->Open(); });
        RunFor(1.3f);
        EXPECT_FALSE(ui.IsVisible("LegacyHeaderCurrencyView"));
        Screenshot(size.x == 540 ? "legacy_close_up_540" : "legacy_close_up_1080");
        ui.Tap("LegacyFocusCameraWindow/Done");
        RunFor(1.3f);
        EXPECT_FALSE(ui.IsVisible("LegacyFocusCameraWindow/Done"));
        EXPECT_TRUE(ui.IsVisible("LegacyHeaderCurrencyView"));
        Screenshot(size.x == 540 ? "legacy_header_540" : "legacy_header_1080");
    }
}

} // namespace
} // namespace Content::Scripts::UI::New
