/*
 * Feeds pointer events by hand to a touch area and checks what comes out as the game's movement
 * and button input, and where the stick is drawn. The area moves and shows the stick, while the
 * knob inside it turns the finger's offset into a direction. Each check of movement runs a step
 * first, so events must be sent before it.
 */
#include "combat/units/JoystickPositionBaheviour.h"
#include "engine/input/Inputs.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace Vardello::Input {
namespace {

class ScreenControlsTest : public Testing::EngineTest {
protected:
    ScreenControlsTest() { stick.SetAnchoredPosition({-100, -100}); }

    JoystickPositionBaheviour& AddArea(JoystickMode mode)
    {
        auto& behaviour = area.Object().Add<JoystickPositionBaheviour>();
        behaviour.joystick = stick;
        behaviour.screenStick = knob;
        behaviour.joystickCanvasGroup = group;
        behaviour.mode = mode;
        // The step comes after the fields are filled, so the behaviour first runs with its stick,
        // knob and mode in place.
        Step();
        return behaviour;
    }

    static PointerEvent At(float x, float y, int finger = 0) { return {finger, {x, y}, {}, {}}; }

    Vec2 Move()
    {
        Step();
        return Inputs::Move();
    }

    // These four are built in order of declaration, each from the ones above it, so they can't be
    // reordered.
    RectTransform& area = RectTransform::Create("Area", SceneObject::Create("Root"));
    RectTransform& stick = RectTransform::Create("Stick", area.Object());
    CanvasGroup& group = stick.Object().Add<CanvasGroup>();
    ScreenStick& knob = RectTransform::Create("Knob", stick.Object()).Object().Add<ScreenStick>();
};

TEST_F(ScreenControlsTest, AHiddenStickAppearsUnderTheFingerAndFollowsOnlyThatOne)
{
    auto& behaviour = AddArea(JoystickMode::HideDynamic);
    EXPECT_EQ(group.Alpha(), 0);

    behaviour.OnPointerDown(At(200, 300));
    behaviour.OnDrag(At(200, 325));
    EXPECT_EQ(group.Alpha(), 1);
    // A drag of 25 is half of the knob's travel of 50, hence 0.5. The later drag of 120 is held to
    // 1, with the knob stopping at 50.
    EXPECT_EQ(Move(), Vec2(0, 0.5f));

    behaviour.OnPointerDown(At(10, 10, 1));
    // If a second finger's release counted, it would hide the stick and end the first finger's
    // drag.
    behaviour.OnPointerUp(At(10, 10, 1));
    behaviour.OnDrag(At(320, 300));
    EXPECT_EQ(Move(), Vec2(1, 0));
    EXPECT_EQ(knob.Rt().AnchoredPosition(), Vec2(50, 0));

    behaviour.OnPointerUp(At(320, 300));
    EXPECT_EQ(Move(), Vec2(0));
    EXPECT_EQ(knob.Rt().AnchoredPosition(), Vec2(0));
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(stick.Object().Position(), Vec3(200, 300, 0));
}

TEST_F(ScreenControlsTest, AShownStickGoesHomeAndLetsGoWhenItsWindowIsHidden)
{
    auto& behaviour = AddArea(JoystickMode::ShowAlwaysWithDynamic);
    behaviour.OnPointerDown(At(200, 300));
    behaviour.OnDrag(At(400, 300));

    // No pointer-up is sent: hiding the area alone must release the input and send the stick home.
    area.Object().SetActive(false);
    EXPECT_EQ(Move(), Vec2(0));
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(stick.AnchoredPosition(), Vec2(-100));
}

TEST_F(ScreenControlsTest, OneAreaCanDriveAStickAndAButton)
{
    // The button shares the knob's object with the stick control, so one press on the area has to
    // reach both.
    knob.Object().Add<ScreenButton>().control = Key::GamepadEast;
    auto& behaviour = area.Object().Add<TouchControls::JoystickPositionBaheviour>();
    behaviour.joystick = stick;
    behaviour.controlsParent = knob.Object();
    Step();

    behaviour.OnPointerDown(At(0, 0));
    behaviour.OnDrag(At(0, -50));
    EXPECT_EQ(Move(), Vec2(0, -1));
    EXPECT_TRUE(Inputs::IsHeld(Key::GamepadEast));

    behaviour.OnPointerUp(At(0, -50));
    EXPECT_EQ(Move(), Vec2(0));
    EXPECT_FALSE(Inputs::IsHeld(Key::GamepadEast));
    EXPECT_EQ(stick.AnchoredPosition(), Vec2(-100));
}

} // namespace
} // namespace Vardello::Input
