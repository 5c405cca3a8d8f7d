/*
 * Turns a finger on a touch area into input for the on-screen controls. Press moves the stick
 * under the finger and hands the event on; Drag and Release pass later events to the same
 * controls, which track the finger themselves. The two final classes fill the list of controls in
 * OnStart and differ in what becomes of the stick on release.
 */
#include "combat/units/JoystickPositionBaheviour.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"

#include <utility>

namespace Vardello::Input {

void JoystickArea::OnUpdate()
{
    // Reads and clears the flag together, so this runs once per enabling. The press is replayed
    // where the finger first landed: landed at x 100 and now at 130, the controls see a drag of 30
    // rather than a new press at 130.
    if (!std::exchange(isBack, false))
        return;
    if (const std::optional<PointerEvent> now = Global<PointerRouter>().FingerOn(Object())) {
        PointerEvent press = *now;
        press.position = press.pressPosition;
        OnPointerDown(press);
        OnDrag(*now);
    }
}

void JoystickArea::Press(const PointerEvent& event)
{
    // Read on the first press only. With HideDynamic the stick stays where it was last touched, so
    // a later reading would lose the layout's place.
    if (!defaultPos)
        defaultPos = joystick->AnchoredPosition();
    // The stick moves first, so that the finger starts at its dead centre.
    SceneObject& stick = joystick->Object();
    stick.SetLocalPosition(Vec3(ScreenToParentSpace(stick, event.position), 0));
    for (ScreenControl* control : controls)
        if (control)
            control->OnPointerDown(event);
}

void JoystickArea::Drag(const PointerEvent& event)
{
    for (ScreenControl* control : controls)
        if (control)
            control->OnDrag(event);
}

void JoystickArea::Release(const PointerEvent& event)
{
    for (ScreenControl* control : controls)
        if (control)
            control->OnPointerUp(event);
}

void JoystickArea::ReturnJoystick()
{
    if (joystick && defaultPos)
        joystick->SetAnchoredPosition(*defaultPos);
}

void JoystickPositionBaheviour::OnStart()
{
    controls = {screenStick};
    Show(mode == JoystickMode::ShowAlwaysWithDynamic);
}

void JoystickPositionBaheviour::Press(const PointerEvent& event)
{
    Show(true);
    JoystickArea::Press(event);
}

void JoystickPositionBaheviour::Release(const PointerEvent& event)
{
    JoystickArea::Release(event);
    if (mode == JoystickMode::ShowAlwaysWithDynamic)
        ReturnJoystick();
    else
        Show(false);
}

void JoystickPositionBaheviour::Show(bool shown)
{
    if (!joystickCanvasGroup)
        return;
    joystickCanvasGroup->SetAlpha(shown ? 1.f : 0.f);
    joystickCanvasGroup->blocksRaycasts = shown;
}

} // namespace Vardello::Input

namespace TouchControls {

void JoystickPositionBaheviour::OnStart()
{
    // Searched once, at the start; controlsParent must be set by then.
    const std::vector<ScreenControl*> found = controlsParent->FindAll<ScreenControl>();
    controls.assign(found.begin(), found.end());
}

void JoystickPositionBaheviour::Release(const Engine::PointerEvent& event)
{
    JoystickArea::Release(event);
    ReturnJoystick();
}

} // namespace TouchControls
