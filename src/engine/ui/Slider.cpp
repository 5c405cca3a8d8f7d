/*
 * Keeps a number within a range and shows it through a fill image and a knob. Changes to the value
 * pass through SetValueWithoutNotify, which clamps and redraws; SetValue adds the event, so
 * SetRange can move the value silently. A press is handled as a drag, so the value jumps to the
 * finger.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {

void Slider::SetRange(float min, float max)
{
    minValue = min;
    maxValue = max;
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue)
{
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before)
        OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    // Rounding comes before clamping, so the limits win: with a maximum of 2.5, 2.6 rounds to 3
    // and ends at 2.5.
    value = std::isnan(newValue) ? minValue : Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    ShowValue();
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!interactable || !CanvasGroup::AllowsInteraction(Object()))
        return;
    // The knob's anchors are shares of its parent, so the touch is measured there too. On a track
    // from -100 to 100, a touch at -40 is a share of 0.3.
    const RectTransform& track = handle && handle->Parent() ? *handle->Parent() : Rt();
    const Rect rect = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.x, rect.Max().x, track.ScreenToLocal(event.position).x)));
}

void Slider::ShowValue()
{
    const float share = NormalizedValue();
    if (fill)
        fill->SetFillAmount(share);
    if (handle)
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

} // namespace Engine
