#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

#include <utility>

namespace Engine {

void Button::SetInteractable(bool value)
{
    if (std::exchange(interactable, value) != value && greyWhenDisabled)
        Object().GetOrAdd<CanvasGroup>().greyed = !value;
}

bool Button::CanClick() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void Button::Click()
{
    if (CanClick())
        OnClick.Raise();
}

void Button::OnPointerDown(const PointerEvent& /*event*/)
{
    ShowPressed(CanClick());
}

void Button::OnPointerUp(const PointerEvent& /*event*/)
{
    ShowPressed(false);
}

void Button::OnPointerExit(const PointerEvent& /*event*/)
{
    ShowPressed(false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/)
{
    // Only its own flag refuses with an answer: a window that forbids every tap below it is not listening.
    if (!interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object()))
        OnRefusedClick.Raise();
    else
        Click();
}

void Button::OnDisable()
{
    const bool wasSunk = std::exchange(pressed, false) || pressTween.IsActive();
    pressTween.Kill();
    if (auto* group = Object().Find<CanvasGroup>(); group && wasSunk)
        group->drawScale = 1;
}

void Button::ShowPressed(bool value)
{
    if (std::exchange(pressed, value) == value || pressedScale == 1)
        return;
    auto& group = Object().GetOrAdd<CanvasGroup>();
    pressTween.Kill();
    // It sinks at once, so that even the shortest tap shows, and springs back.
    group.drawScale = pressedScale;
    if (!pressed)
        pressTween = Tweens::Float(group, pressedScale, 1, 0.22f, [&group](float scale) { group.drawScale = scale; })
                         .SetEase(Ease::OutBack, 4)
                         .Unscaled();
}

} // namespace Engine
