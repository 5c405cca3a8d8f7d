/*
 * Both scrolls share one helper that tweens a single axis from where the view stands to the
 * clamped target.
 */
#include "foundation/ui/ScrollRectExtensions.h"

namespace Vardello::Utils::UI::ScrollRectExtensions {

namespace {

Tween ScrollTo(ScrollView& view, RectAxis axis, float position, float duration)
{
    // Both closures hold the view by reference, so the tween must not outlive it; a target of 1.3
    // glides to 1.
    const auto get = [&view, axis] { return view.NormalizedPosition(axis); };
    const auto set = [&view, axis](float value) { view.SetNormalizedPosition(axis, value); };
    return Tweens::To(view, get, set, Clamp01(position), duration).SetEase(Ease::OutCubic);
}

} // namespace

Tween ScrollToHorizontal(ScrollView& view, float normalizedPosition, float duration)
{
    return ScrollTo(view, RectAxis::Horizontal, normalizedPosition, duration);
}

Tween ScrollToVertical(ScrollView& view, float normalizedPosition, float duration)
{
    return ScrollTo(view, RectAxis::Vertical, normalizedPosition, duration);
}

} // namespace Vardello::Utils::UI::ScrollRectExtensions
