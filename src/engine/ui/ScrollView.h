#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Moves its content inside a viewport by drag, wheel and inertia, on unscaled time. A Mask does the clipping.
class ScrollView : public UiComponent, public IDragHandler, public IWheelHandler {
public:
    /// What happens at the ends of the content.
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// Raised after the updates of a frame in which the content moved or a size changed, with the normalised position.
    Event<Vec2> OnValueChanged;
    /// A child of the viewport.
    Ref<RectTransform> content;
    /// Its own rectangle when empty.
    Ref<RectTransform> viewport;
    /// The directions in which the player can move it; code can move it in either.
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;

    RectTransform& Viewport() const { return viewport ? *viewport : Rt(); }
    /// 0 at the left, 1 at the right.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(RectAxis::Horizontal); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(RectAxis::Horizontal, value); }
    /// 1 at the top, 0 at the bottom.
    float VerticalNormalizedPosition() const { return NormalizedPosition(RectAxis::Vertical); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(RectAxis::Vertical, value); }
    /// Content that fits is at the left and the top.
    float NormalizedPosition(RectAxis axis) const;
    /// Also stops the movement along that axis.
    void SetNormalizedPosition(RectAxis axis, float value);
    /// In canvas units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return draggingFinger.has_value(); }

    void OnDragPossible(const PointerEvent& /*event*/) override { StopMovement(); }
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions that keep the content in the viewport.
    struct Range {
        float min = 0, max = 0;
    };

    Range Travel(RectAxis axis) const;
    bool Scrolls(RectAxis axis) const { return axis == RectAxis::Horizontal ? horizontal : vertical; }
    float Coast(RectAxis axis, float position, float dt);
    void ReportChange();

    Vec2 velocity;
    std::optional<int> draggingFinger;
    Vec2 dragStartPointer, dragStartPosition;
    Vec2 lastPosition, lastContentSize, lastViewportSize;
};

} // namespace Engine
