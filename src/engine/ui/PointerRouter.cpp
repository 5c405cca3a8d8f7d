/*
 * Turns input events into calls on the handlers of UI objects. A finger's Down that hits an object
 * makes an entry in touches, its Moves update that entry and may decide a drag, and the phase that
 * ends it takes the entry out. Press and drag are claimed separately, each by the first willing
 * object from the hit one upwards. Tell delivers the notifications, and does nothing for a null
 * object.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/input/Inputs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/DevGui.h"

#include <utility>

namespace Engine {

namespace {

/// How far a finger may wander and still tap, as a share of the screen's shorter side.
constexpr float TapSlack = 0.02f;

/// The object's enabled handlers of one kind.
template <class Handler>
std::vector<Ref<Handler>> HandlersOf(const SceneObject* object)
{
    std::vector<Ref<Handler>> handlers;
    if (object)
        for (const auto& component : object->Components())
            if (auto* handler = ComponentAs<Handler>(*component); handler && component->IsActiveAndEnabled())
                handlers.emplace_back(handler);
    return handlers;
}

// The handlers are listed before the first call, so one may change the components; a handler gone
// by its turn is null and skipped. Argument is deduced from the method alone, which keeps event
// references as references.
template <class Handler, class Argument>
void Tell(const SceneObject* object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument)
{
    for (Handler* handler : HandlersOf<Handler>(object))
        if (handler)
            Log::Guarded("Pointer", [&] { (handler->*method)(argument); });
}

template <class Handler>
bool Has(const SceneObject& object)
{
    return !HandlersOf<Handler>(&object).empty();
}

template <class Test>
SceneObject* FirstAbove(SceneObject* object, Test passes)
{
    while (object && !passes(*object))
        object = object->Parent();
    return object;
}

// A down handler may decline, yet an up or click handler on the same object still claims the
// press.
bool TakesPress(const SceneObject& object)
{
    return std::ranges::any_of(HandlersOf<IPointerDownHandler>(&object),
                               [](const IPointerDownHandler* handler) { return handler->TakesPress(); }) ||
           Has<IPointerUpHandler>(object) || Has<IPointerClickHandler>(object);
}

bool AcceptsDrag(const SceneObject& object, Vec2 direction)
{
    return std::ranges::any_of(HandlersOf<IDragHandler>(&object),
                               [&](const IDragHandler* handler) { return handler->AcceptsDrag(direction); });
}

} // namespace

void PointerRouter::RouteInput()
{
    for (const InputEvent& event : Inputs::Events()) {
        if (const auto* finger = std::get_if<FingerEvent>(&event))
            Route(*finger);
        else if (const auto* wheel = std::get_if<WheelEvent>(&event); wheel && !DevGui::Covers(wheel->position))
            Tell(FirstAbove(Pointers::ObjectAt(wheel->position), Has<IWheelHandler>), &IWheelHandler::OnWheel,
                 wheel->delta);
    }
}

// The map is ordered, so of two fingers on the object the lower number is reported.
std::optional<PointerEvent> PointerRouter::FingerOn(const SceneObject& object) const
{
    for (const auto& [finger, touch] : touches)
        if (touch.pressed.Get() == &object)
            return touch.event;
    return std::nullopt;
}

void PointerRouter::Route(const FingerEvent& finger)
{
    using Phase = FingerEvent::Phase;
    if (const auto held = touches.find(finger.finger); held != touches.end()) {
        // A lift may bring a new position, which must reach the drag and the exit before the
        // release.
        if (finger.phase == Phase::Move || finger.phase == Phase::Up)
            Move(held->second, finger.position);
        // A second Down for a held finger also ends the old touch, without a click, before it may
        // press anew. The entry is taken out first, so handlers told of the release no longer find
        // the finger through FingerOn.
        if (finger.phase != Phase::Move)
            Release(touches.extract(held).mapped(), finger.phase == Phase::Up);
    }
    if (finger.phase == Phase::Down && !DevGui::Covers(finger.position))
        Press(finger);
}

void PointerRouter::Press(const FingerEvent& finger)
{
    SceneObject* hit = Pointers::ObjectAt(finger.position);
    if (!hit)
        return;
    Touch& touch = touches[finger.finger];
    touch.event = {.finger = finger.finger, .position = finger.position, .pressPosition = finger.position};
    touch.landedOn = hit;
    touch.pressed = FirstAbove(hit, TakesPress);
    Tell(FirstAbove(hit, Has<IDragHandler>), &IDragHandler::OnDragPossible, touch.event);
    Tell(touch.pressed, &IPointerDownHandler::OnPointerDown, touch.event);
}

void PointerRouter::Move(Touch& touch, Vec2 position)
{
    if (position == touch.event.position)
        return;
    touch.event.delta = position - touch.event.position;
    touch.event.position = position;
    if (!touch.dragDecided)
        DecideDrag(touch);
    // The move that begins a drag also gives the first OnDrag, whose delta covers that move alone.
    Tell(touch.dragged, &IDragHandler::OnDrag, touch.event);

    if (touch.pressed && Has<IPointerExitHandler>(*touch.pressed)) {
        const SceneObject* under = Pointers::ObjectAt(position);
        const bool wasOver = std::exchange(touch.isOverPressed, under && under->IsInside(*touch.pressed));
        if (wasOver && !touch.isOverPressed)
            Tell(touch.pressed, &IPointerExitHandler::OnPointerExit, touch.event);
    }
}

void PointerRouter::DecideDrag(Touch& touch)
{
    const Vec2 travel = touch.event.position - touch.event.pressPosition;
    SceneObject* target =
        FirstAbove(touch.landedOn, [&](const SceneObject& object) { return AcceptsDrag(object, travel); });
    const Vec2i screen = Screen::Size();
    const bool ownsPress = target && target == touch.pressed;
    // On a screen of 1080 x 1920 the slack is 21.6 pixels. Below it the question stays open and is
    // asked again at the next move, with the whole travel from the press.
    if (!target || (!ownsPress && Length(travel) < TapSlack * std::min(screen.x, screen.y)))
        return;

    touch.dragDecided = true;
    touch.dragged = target;
    // The press is cleared before its up is told, so this touch can no longer click.
    if (!ownsPress)
        Tell(std::exchange(touch.pressed, nullptr), &IPointerUpHandler::OnPointerUp, touch.event);
    Tell(touch.dragged, &IDragHandler::OnBeginDrag, touch.event);
}

void PointerRouter::Release(Touch touch, bool mayClick)
{
    touch.event.delta = {};
    // Settled before the up, whose handler may change what lies under the finger.
    const bool clicks =
        mayClick && touch.pressed && FirstAbove(Pointers::ObjectAt(touch.event.position), TakesPress) == touch.pressed;
    Tell(touch.pressed, &IPointerUpHandler::OnPointerUp, touch.event);
    if (clicks)
        Tell(touch.pressed, &IPointerClickHandler::OnPointerClick, touch.event);
    Tell(touch.dragged, &IDragHandler::OnEndDrag, touch.event);
}

} // namespace Engine
