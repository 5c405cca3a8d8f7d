#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Image;

/// A value in a range, shown from left to right. One that is not interactable is a progress bar, and leaves touches to
/// the handlers above it.
class Slider : public UiComponent, public IPointerDownHandler, public IDragHandler {
public:
    Event<float> OnValueChanged;
    /// Optional: an image with a fill method, and a knob that travels across its parent.
    Ref<Image> fill;
    Ref<RectTransform> handle;
    bool wholeNumbers = false;
    bool interactable = true;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    float Value() const { return value; }
    /// Clamps the value, and raises OnValueChanged if that changes it.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    bool TakesPress() const override { return interactable; }
    bool AcceptsDrag(Vec2 /*direction*/) const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

} // namespace Engine
