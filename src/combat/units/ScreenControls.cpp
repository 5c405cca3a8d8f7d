/*
 * Follows a single finger per control and turns it into stick deflection or key events.
 * OneFingerHandler filters the pointer events and calls Press, Drag and Release only for the
 * finger it holds.
 */
#include "combat/units/ScreenControls.h"

#include "engine/input/Inputs.h"

namespace Vardello::Input {

Vec2 ScreenToParentSpace(const SceneObject& object, Vec2 screenPoint)
{
    // The search starts at the parent, so the object's own rectangle is never used. With none
    // above, the point is returned unchanged.
    const RectTransform* space = object.Parent() ? object.Parent()->FindInParents<RectTransform>() : nullptr;
    return space ? space->ScreenToLocal(screenPoint) : screenPoint;
}

void OneFingerHandler::OnPointerDown(const PointerEvent& event)
{
    if (held)
        return;
    held = event;
    Press(event);
}

void OneFingerHandler::OnDrag(const PointerEvent& event)
{
    if (held && held->finger == event.finger)
        Drag(event);
}

void OneFingerHandler::OnPointerUp(const PointerEvent& event)
{
    if (!held || held->finger != event.finger)
        return;
    // Cleared before Release, so that being switched off during it does not release twice.
    held.reset();
    Release(event);
}

void OneFingerHandler::OnDisable()
{
    // A copy is passed, because OnPointerUp clears held while still using the event.
    if (held)
        OnPointerUp(PointerEvent(*held));
}

void ScreenStick::Press(const PointerEvent& event)
{
    startPos = Rt().AnchoredPosition();
    pointerDownPos = ScreenToParentSpace(Object(), event.position);
}

void ScreenStick::Drag(const PointerEvent& event)
{
    // With a range of 50, a finger 80 to the right moves the knob 50 and feeds (1, 0); 25 feeds
    // (0.5, 0).
    const Vec2 offset = ClampLength(ScreenToParentSpace(Object(), event.position) - pointerDownPos, movementRange);
    Rt().SetAnchoredPosition(startPos + offset);
    Inputs::SetOnScreenStick(offset / movementRange);
}

void ScreenStick::Release(const PointerEvent&)
{
    Rt().SetAnchoredPosition(startPos);
    Inputs::SetOnScreenStick({});
}

void ScreenButton::Press(const PointerEvent&)
{
    Inputs::Push(KeyEvent{control, true});
}

void ScreenButton::Release(const PointerEvent&)
{
    Inputs::Push(KeyEvent{control, false});
}

} // namespace Vardello::Input
