/*
 * Moves a content rectangle by setting its anchored position against the range that Travel works
 * out afresh from the present rectangles. Drags and wheel steps move the content as they arrive.
 * Once a frame OnLateUpdate either measures the speed of the content under the finger or lets it
 * coast and spring back, then reports any change. The velocity joins the two: a drag gathers it
 * and Coast spends it. Travel needs content to be set.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

constexpr RectAxis BothAxes[] = {RectAxis::Horizontal, RectAxis::Vertical};
/// The share of its speed that coasting content keeps after a second, and the speed at which it stops.
constexpr float Friction = 0.1f;
constexpr float RestSpeed = 8;
constexpr float SpringTime = 0.1f;
constexpr float UnitsPerNotch = 140;

/// How far content follows a pull past its end: less and less, and never the whole view.
float RubberBand(float pull, float viewLength)
{
    // In a view 400 long, a pull of 200 gives a follow of 100 and moves the content 100 * 400 /
    // 500 = 80. The floor of 1 avoids dividing zero by zero.
    const float follow = std::abs(pull) * 0.5f;
    return Sign(pull) * follow * viewLength / (follow + std::max(viewLength, 1.f));
}

} // namespace

float ScrollView::NormalizedPosition(RectAxis axis) const
{
    const Range range = content ? Travel(axis) : Range{};
    if (range.max <= range.min)
        return axis == RectAxis::Horizontal ? 0 : 1;
    return (range.max - content->AnchoredPosition()[Index(axis)]) / (range.max - range.min);
}

void ScrollView::SetNormalizedPosition(RectAxis axis, float value)
{
    if (!content)
        return;
    // The content has often just been filled.
    Layout::Flush();
    const Range range = Travel(axis);
    // On both axes 0 stands for the largest position: in a range of -700 to 0, a value of 0.25
    // gives -175. Values outside 0 to 1 put the content past its end.
    content->SetAnchoredPosition(With(content->AnchoredPosition(), axis, LerpUnclamped(range.max, range.min, value)));
    velocity[Index(axis)] = 0;
}

bool ScrollView::AcceptsDrag(Vec2 direction) const
{
    // The larger part of the movement decides, and a tie counts as vertical, so a list that only
    // runs down leaves sideways swipes alone.
    return content && (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    draggingFinger = event.finger;
    // Without the delta, the start is where the pointer was before this event, so the movement
    // that began the drag counts too.
    dragStartPointer = Viewport().ScreenToLocal(event.position - event.delta);
    dragStartPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (draggingFinger != event.finger || !content)
        return;
    // Counted from the start of the drag and not from the last position, which the rubber band may
    // already have shortened.
    const Vec2 pulled = dragStartPosition + Viewport().ScreenToLocal(event.position) - dragStartPointer;
    Vec2 position = content->AnchoredPosition();
    for (RectAxis axis : BothAxes) {
        if (!Scrolls(axis))
            continue;
        const int i = Index(axis);
        const Range range = Travel(axis);
        position[i] = movement == Movement::Unrestricted ? pulled[i] : Clamp(pulled[i], range.min, range.max);
        if (movement == Movement::Elastic)
            position[i] += RubberBand(pulled[i] - position[i], Viewport().Size()[i]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    if (draggingFinger == event.finger)
        draggingFinger.reset();
}

void ScrollView::OnWheel(Vec2 notches)
{
    if (!content)
        return;
    // A plain wheel also moves a list that only runs sideways.
    const Vec2 step = Vec2(vertical ? -notches.x : notches.y - notches.x, -notches.y) * UnitsPerNotch;
    // Wheel steps are clamped whatever the movement type, so they leave nothing to spring back.
    Vec2 position = content->AnchoredPosition();
    for (RectAxis axis : BothAxes)
        if (const Range range = Travel(axis); Scrolls(axis))
            position[Index(axis)] = Clamp((position + step)[Index(axis)], range.min, range.max);
    content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollView::OnLateUpdate()
{
    const float dt = Time::UnscaledDelta();
    if (!content || dt <= 0)
        return;
    Vec2 position = content->AnchoredPosition();
    if (IsDragging()) {
        // At 60 frames a second each frame blends in a third of the newest speed, so a finger that
        // rests before lifting leaves little to coast on. lastPosition is still the earlier one
        // here, because ReportChange runs last.
        velocity = inertia ? Lerp(velocity, (position - lastPosition) / dt, dt * 20) : Vec2(0);
    } else {
        for (RectAxis axis : BothAxes)
            if (Scrolls(axis))
                position[Index(axis)] = Coast(axis, position[Index(axis)], dt);
        if (position != content->AnchoredPosition())
            content->SetAnchoredPosition(position);
    }
    ReportChange();
}

void ScrollView::OnDisable()
{
    draggingFinger.reset();
    StopMovement();
}

ScrollView::Range ScrollView::Travel(RectAxis axis) const
{
    const Rect view = Viewport().LocalRect();
    const Rect own = content->LocalRect();
    const Vec2 anchor = Vec2(content->Object().LocalPosition()) - content->AnchoredPosition();
    const Vec2 hidden = glm::max(own.Size() - view.Size(), 0.f);
    if (axis == RectAxis::Horizontal) {
        // If the view is 300 wide, the content 1000, and both start at 0 with no anchor offset,
        // the range is -700 to 0.
        const float atLeft = view.x - own.x - anchor.x;
        return {atLeft - hidden.x, atLeft};
    }
    const float atTop = view.Max().y - own.Max().y - anchor.y;
    return {atTop, atTop + hidden.y};
}

float ScrollView::Coast(RectAxis axis, float position, float dt)
{
    constexpr float RoundingError = 0.01f;
    float& speed = velocity[Index(axis)];
    const Range range = Travel(axis);
    const float inside = Clamp(position, range.min, range.max);
    // Speed that carried the content past its end goes on into the spring, which may first
    // overshoot further.
    if (movement == Movement::Elastic && std::abs(position - inside) > RoundingError) {
        const float sprung = SmoothDamp(position, inside, speed, SpringTime, dt);
        // The spring slows as it nears the end, so the last half unit is jumped.
        if (std::abs(sprung - inside) > 0.5f)
            return sprung;
        speed = 0;
        return inside;
    }
    // The power makes the fading independent of the frame rate: 1000 units a second become 100
    // after one second, in however many frames.
    speed = std::abs(speed) > RestSpeed ? speed * std::pow(Friction, dt) : 0;
    position += speed * dt;
    return movement == Movement::Clamped ? Clamp(position, range.min, range.max) : position;
}

void ScrollView::ReportChange()
{
    const auto now = std::tuple(content->AnchoredPosition(), content->Size(), Viewport().Size());
    auto last = std::tie(lastPosition, lastContentSize, lastViewportSize);
    if (now == last)
        return;
    // The tie holds references, so this writes all three members. If a handler then moves the
    // content, the next frame reports that.
    last = now;
    OnValueChanged.Raise({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

} // namespace Engine
