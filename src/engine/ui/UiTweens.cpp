/*
 * Turns UI properties into tweens by pairing a component's getter and setter. Property does so for
 * whole values and AlongAxis for one coordinate, both ending in To, while the punch and the shake
 * send their offsets through Displace. The tweens of a rectangle are also linked to its object;
 * the others have only their component as owner.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweens {

namespace {

/// Tweens a property of the component, which owns the tween and so outlives it.
template <class Owner, class T>
Tween Property(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), T to, float duration)
{
    // The component is captured by reference, the member pointers by value. Owner is deduced from
    // all three, so an inherited getter or setter fits only if the component is passed as the
    // class that declares it.
    return To(
        owner, [&owner, get] { return (owner.*get)(); }, [&owner, set](T value) { (owner.*set)(value); }, to, duration);
}

Tween AlongAxis(RectTransform& rect, RectAxis axis, float to, float duration)
{
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[Index(axis)]; };
    // The other coordinate is read afresh at each step, not kept from the start, so an X and a Y
    // tween can run on one rectangle at once.
    const auto set = [&rect, axis](float value) {
        rect.SetAnchoredPosition(With(rect.AnchoredPosition(), axis, value));
    };
    return To(rect, get, set, to, duration).LinkTo(rect.Object());
}

/// Applies offsets from wherever the rectangle stands at the first of them.
std::function<void(Vec3)> Displace(RectTransform& rect)
{
    // The resting place lives in the closure, so each punch or shake has its own. Offsets add to
    // it and not to the last position: from x 10, offsets 3 and then -2 give 13 and 8, not 11.
    // Other moves made meanwhile are overwritten.
    return [&rect, rest = std::optional<Vec2>()](Vec3 offset) mutable {
        if (!rest)
            rest = rect.AnchoredPosition();
        rect.SetAnchoredPosition(*rest + Vec2(offset));
    };
}

} // namespace

Tween Fade(CanvasGroup& group, float alpha, float duration)
{
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration)
{
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tint(Graphic& graphic, Color color, float duration)
{
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween FillAmount(Image& image, float amount, float duration)
{
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween SliderValue(Slider& slider, float value, float duration)
{
    return Property(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

Tween AnchoredPosition(RectTransform& rect, Vec2 position, float duration)
{
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration)
        .LinkTo(rect.Object());
}

Tween AnchoredPositionX(RectTransform& rect, float x, float duration)
{
    return AlongAxis(rect, RectAxis::Horizontal, x, duration);
}

Tween AnchoredPositionY(RectTransform& rect, float y, float duration)
{
    return AlongAxis(rect, RectAxis::Vertical, y, duration);
}

Tween SizeDelta(RectTransform& rect, Vec2 size, float duration)
{
    return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, duration)
        .LinkTo(rect.Object());
}

Tween PunchAnchoredPosition(RectTransform& rect, Vec2 punch, float duration, int vibrato, float elasticity)
{
    return Punch(rect, {punch, 0}, duration, vibrato, elasticity, Displace(rect)).LinkTo(rect.Object());
}

Tween ShakeAnchoredPosition(RectTransform& rect, Vec2 strength, float duration, int vibrato)
{
    return Shake(rect, {strength, 0}, duration, vibrato, Displace(rect)).LinkTo(rect.Object());
}

} // namespace Engine::Tweens
