/*
 * Drives real windows through the controller and checks what each one does when opened, closed,
 * refused or updated. The fixture builds an inactive scene, hands the controller its lists, then
 * activates the scene and runs one frame, so every test starts with the HUD open and the other
 * windows closed. Each window writes its callbacks to a text log, and the tests compare that log,
 * the fade's alpha and the input flags.
 */
#include "engine/reactive/Atom.h"
#include "engine/reactive/Reaction.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/ui/ModelBasedView.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/WindowCloseBtn.h"
#include "legacy/ui/WindowsController.h"
#include "support/EngineTest.h"

namespace Content::Scripts::UI {
namespace {

using namespace Engine;
using Helpers::AWindow;
using Helpers::New::WindowsController;

/// A window that counts its bindings: each opening adds one reaction on its lifetime.
template <int Id, bool Constant = false, bool Ignored = false>
struct TestWindow : Helpers::ServiceWindow<TestWindow<Id, Constant, Ignored>> {
    bool IsConstant() const override { return Constant; }
    bool IgnoreForLastClosed() const override { return Ignored; }
    bool CanOpen() const override { return canOpen; }
    void CantOpenAction() override { log += "refused "; }
    void OnAwake() override { log += "awake "; }
    void OnOpen() override { log += "open "; }
    void OnClose() override { log += "close "; }
    // Counted rather than logged: an entry per frame would break the exact log comparisons.
    void OnUpdate(AWindow::ByController) override { ++updates; }
    void UpdateContent() override
    {
        // The reaction runs once as it is made, so an opening copies the current count at once,
        // and later changes arrive only until the window's lifetime ends.
        React(this->WindowLifetime(), [this] { shown = counter->Value(); });
    }

    bool canOpen = true;
    std::shared_ptr<Atom<int>> counter = std::make_shared<Atom<int>>(0);
    // The tests never set the counter to -1, so this value means that no opening has bound the
    // window yet.
    int shown = -1;
    int updates = 0;
    std::string log;
};

using Hud = TestWindow<0, true, true>;
using Shop = TestWindow<1>;
using Quests = TestWindow<2>;

class LegacyWindowTest : public Testing::EngineTest {
protected:
    LegacyWindowTest()
    {
        // The lists must be filled before the scene is activated, since the windows wake and start
        // from them. The null entry checks that an empty slot is passed over.
        controller.windows = {hud, nullptr, shop, quests};
        controller.hudObjects = {hud.Object(), stick};
        controller.joystick = stick;
        scene.SetActive(true);
        Step();
    }

    float AlphaOf(const AWindow& window) const { return window.Object().Get<CanvasGroup>().Alpha(); }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    WindowsController& controller = scene.Add<WindowsController>();
    Hud& hud = scene.AddChild("Hud").Add<Hud>();
    Shop& shop = scene.AddChild("Shop").Add<Shop>();
    Quests& quests = scene.AddChild("Quests").Add<Quests>();
    SceneObject& stick = scene.AddChild("Stick");
};

TEST_F(LegacyWindowTest, ControllerRegistersWakesAndStartsEveryWindowInItsOrder)
{
    // The differing Id makes Shop and Quests separate types, so each is looked up as its own
    // service.
    EXPECT_EQ(Utils::Service<Shop>::Get(), &shop);
    EXPECT_EQ(Utils::Service<WindowsController>::Get(), &controller);
    EXPECT_EQ(hud.log, "awake open ");
    EXPECT_EQ(shop.log, "awake ");
    EXPECT_TRUE(hud.Object().Get<CanvasGroup>().interactable);
    EXPECT_FALSE(shop.Object().Get<CanvasGroup>().blocksRaycasts);
    RunFor(0.2f);
    EXPECT_EQ(AlphaOf(hud), 1);
    EXPECT_EQ(AlphaOf(shop), 0);
    // A closed window is hidden by its alpha and its object stays active.
    EXPECT_TRUE(shop.Object().IsActiveSelf());
}

TEST_F(LegacyWindowTest, FadesTakeTheShareOfTheirTimeThatIsLeftAndOpeningStopsAClose)
{
    RunFor(0.2f);
    // Starting at 0.4 leaves 0.6 of the fade. If a whole one takes 0.2 s, that is 0.12 s:
    // unfinished after 0.1 s, done by 0.17 s.
    shop.Object().Get<CanvasGroup>().SetAlpha(0.4f);
    shop.Open();
    RunFor(0.1f);
    EXPECT_LT(AlphaOf(shop), 1);
    RunFor(0.07f);
    EXPECT_EQ(AlphaOf(shop), 1);

    shop.Close();
    RunFor(0.1f);
    EXPECT_GT(AlphaOf(shop), 0);
    shop.Open();
    // Long enough for a close still running to show up as an alpha below 1.
    RunFor(0.3f);
    EXPECT_EQ(AlphaOf(shop), 1);
    shop.Close();
    RunFor(0.14f);
    EXPECT_EQ(AlphaOf(shop), 0);
}

TEST_F(LegacyWindowTest, AnOpeningsBindingsEndWithItsCloseAndTheNextOpeningHasAFreshLifetime)
{
    shop.Open();
    const Lifetime first = shop.WindowLifetime();
    EXPECT_EQ(shop.WindowLifetime(), first);
    shop.counter->SetValue(3);
    EXPECT_EQ(shop.shown, 3);

    shop.Close();
    EXPECT_TRUE(first.IsDisposed());
    // No binding is left to hear this, so shown stays at 3 until the next opening reads 4.
    shop.counter->SetValue(4);
    EXPECT_EQ(shop.shown, 3);
    shop.Open();
    EXPECT_NE(shop.WindowLifetime(), first);
    EXPECT_EQ(shop.shown, 4);
}

TEST_F(LegacyWindowTest, LastClosedWindowIsOneRememberedWindowThatTheHudDoesNotReplace)
{
    quests.Open();
    quests.Close();
    // The HUD closes after Quests but is ignored for this record, so Quests stays remembered.
    hud.Close();
    EXPECT_EQ(controller.LastClosedWindow.Get(), &quests);

    controller.HideAllWindows();
    EXPECT_EQ(controller.LastClosedWindow.Get(), &quests);
    EXPECT_TRUE(controller.TryOpenLastClosedWindow());
    EXPECT_FALSE(controller.TryOpenLastClosedWindow());
    EXPECT_TRUE(quests.Object().Get<CanvasGroup>().interactable);
}

TEST_F(LegacyWindowTest, HudGroupClosesWindowsSwitchesOffObjectsAndComesBackWithFreshBindings)
{
    controller.HideAllHUDObjects();
    EXPECT_FALSE(hud.Object().Get<CanvasGroup>().interactable);
    EXPECT_TRUE(hud.Object().IsActiveSelf());
    // The joystick has no window to close, so its object is switched off, while the HUD's object
    // stays active.
    EXPECT_FALSE(stick.IsActiveSelf());
    hud.counter->SetValue(7);
    EXPECT_EQ(hud.shown, 0);

    controller.ShowAllHUDObjects();
    EXPECT_TRUE(stick.IsActiveSelf());
    EXPECT_EQ(hud.shown, 7);
    EXPECT_EQ(controller.LastClosedWindow.Get(), nullptr);
}

TEST_F(LegacyWindowTest, WindowThatMayNotOpenStaysHiddenAndSaysWhyEachTime)
{
    shop.canOpen = false;
    shop.Open();
    shop.Open();
    EXPECT_EQ(shop.log, "awake refused refused ");
    EXPECT_FALSE(shop.Object().Get<CanvasGroup>().interactable);
}

TEST_F(LegacyWindowTest, CloseButtonClosesItsWindowAndTheControllerStillDrivesADeactivatedOne)
{
    shop.Open();
    // Nothing hands the button its window; it only sits beneath the shop's object.
    SceneObject& close = shop.Object().AddChild("Close");
    close.Add<Button>();
    close.Add<Helpers::New::WindowCloseBtn>();
    close.Get<Button>().Click();
    EXPECT_EQ(shop.log, "awake open close ");

    shop.Object().SetActive(false);
    const int updates = shop.updates;
    // Updates come from the controller, so two frames add two even with the object inactive.
    Step(2);
    EXPECT_EQ(shop.updates, updates + 2);
    shop.Open();
    EXPECT_TRUE(shop.Object().IsActiveSelf());
}

} // namespace
} // namespace Content::Scripts::UI
