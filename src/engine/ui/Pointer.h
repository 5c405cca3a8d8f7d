#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

// A touch goes to the topmost graphic under it, and from there up to the first object with an enabled handler.
namespace Engine {

/// One finger on the UI. Positions are screen pixels, y up; RectTransform::ScreenToLocal converts them.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    /// The movement since the last event.
    Vec2 delta;
    Vec2 pressPosition;
};

class IPointerDownHandler {
public:
    /// False leaves the press to a handler further up.
    virtual bool TakesPress() const { return true; }
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Told wherever the finger that pressed its object lifts, and when that finger is cancelled or begins to drag an
/// object above.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// Told after the up, however long the hold, when the finger lifts on the object that it pressed.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// Told when the finger that pressed its object slides off it.
class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

/// A drag begins with the first movement on the object that took the press, and otherwise after a few pixels.
class IDragHandler {
public:
    /// A finger has landed that may go on to drag.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    /// False passes a drag that sets out in this direction to a handler further up.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Positive y is away from the user.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Passes on its object's presses as events.
class PointerRelay final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerExitHandler {
public:
    Event<const PointerEvent&> OnDown;
    Event<const PointerEvent&> OnUp;
    Event<const PointerEvent&> OnExit;

    void OnPointerDown(const PointerEvent& event) override { OnDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { OnExit.Raise(event); }
};

namespace Pointers {

/// The object of the topmost graphic that takes a touch at this screen point, or null.
SceneObject* ObjectAt(Vec2 screenPoint);

} // namespace Pointers

} // namespace Engine
