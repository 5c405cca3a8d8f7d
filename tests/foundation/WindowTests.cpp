/*
 * Checks opening, hiding and closing of windows under their controller, and the fitting of a panel
 * to the safe area. The window type used here writes its callbacks into a log, so a test can
 * compare both the order and the number of calls. The fixture fills the controller while the scene
 * is inactive and then activates it, which leaves the constant window open and the other one
 * closed.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/SafeArea.h"
#include "foundation/ui/SimWindowsController.h"
#include "foundation/ui/WindowCloseBtn.h"
#include "support/EngineTest.h"

namespace Vardello {
namespace {

// The flag makes two distinct types, so a service lookup by type can tell them apart.
template <bool Constant>
struct Window : SimWindow<Window<Constant>> {
    bool IsConstant() const override { return Constant; }
    void OnOpen() override { log += "open "; }
    void OnClose() override { log += "close "; }
    void OnHide() override { log += "hide "; }
    void OnUnhide() override { log += "unhide "; }
    bool IsShown() const { return this->Object().IsActiveSelf(); }

    std::string log;
};

class WindowTest : public Testing::EngineTest {
protected:
    WindowTest()
    {
        // The members are built before this body runs, and the controller must cope with the null
        // entry.
        controller.windows = {hud, nullptr, shop};
        shop.Object().Add<CanvasGroup>();
        scene.SetActive(true);
        Step();
    }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    SimWindowsController& controller = scene.Add<SimWindowsController>();
    Window<true>& hud = scene.AddChild("Hud").Add<Window<true>>();
    Window<false>& shop = SceneObject::CreateInactive("Shop", &scene).Add<Window<false>>();
};

TEST_F(WindowTest, WindowLeftInactiveIsReachableOpensOnceAndClosesByItsButton)
{
    SceneObject& close = shop.Object().AddChild("Close");
    close.Add<Button>();
    close.Add<WindowCloseBtn>();
    Service<Window<false>>::Require().Open();
    shop.Open();
    // Taken while the window is open, so it has to end with the close.
    const Life opening = shop.WhileOpen().GetLife();
    EXPECT_TRUE(shop.IsShown());
    EXPECT_EQ(shop.Object().Get<CanvasGroup>().Alpha(), 1);

    close.Get<Button>().Click();
    shop.Close();
    EXPECT_FALSE(shop.IsShown() || opening.IsAlive());
    EXPECT_EQ(shop.log, "open close ");
}

TEST_F(WindowTest, ConstantWindowOpensItselfAndClosesOnlyByForce)
{
    hud.Close();
    EXPECT_TRUE(hud.IsOpen());
    hud.Close(true);
    Step();
    EXPECT_EQ(hud.log, "open close ");
}

TEST_F(WindowTest, ShowAllRestoresExactlyTheHiddenWindowsThatAreStillOpen)
{
    shop.Open();
    controller.HideAll();
    // Already open, so this must neither log a second open nor show the hidden window.
    hud.Open();
    EXPECT_FALSE(hud.IsShown() || shop.IsShown());

    shop.Close();
    controller.ShowAll();
    // The second call finds nothing hidden, hence a single unhide in the log.
    controller.ShowAll();
    EXPECT_TRUE(hud.IsShown() && !shop.IsShown());
    EXPECT_EQ(hud.log, "open hide unhide ");
    EXPECT_EQ(shop.log, "open hide close ");
}

using SafeAreaTest = Testing::EngineTest;

TEST_F(SafeAreaTest, PanelFollowsTheSafeAreaAndTheBannerOnItsLockedAxisOnly)
{
    using namespace Quillmore::SafeArea;
    Screen::SetSize({1080, 2400});
    SceneObject& canvas = SceneObject::CreateInactive("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<CanvasScaler>().referenceResolution = {540, 1200};
    canvas.Add<Canvas>();
    RectTransform& panel = RectTransform::Create("Panel", canvas);
    SafeAreaFilter& filter = panel.Object().Add<SafeAreaFilter>();
    filter.left = filter.right = false;
    canvas.SetActive(true);

    Screen::SetSafeArea({20, 96, 1060, 2240});
    Step();
    // The canvas has 2 pixels to a unit. The insets are 96 below and 2400 - 96 - 2240 = 64 above:
    // together 160 pixels shrink the height by 80, and half their difference, 16 pixels, lifts the
    // centre by 8. The width keeps 100 because both sides are off.
    EXPECT_EQ(panel.SizeDelta(), Vec2(100, -80));
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(0, 8));

    Screen::SetDisplay(440, 60);
    ScreenSafeArea::SetBannerPlacement(BannerPlacementType::Bottom);
    filter.inverse = true;
    Step();
    // Inverse turns the 80 positive, and the banner's 261.25 pixels add 130.625 units.
    EXPECT_FLOAT_EQ(panel.SizeDelta().y, 80 + 261.25f / 2);

    filter.SetEnabled(false);
    EXPECT_EQ(panel.SizeDelta().y, 0);
}

} // namespace
} // namespace Vardello
