#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

namespace Vardello::UI::Util {

/// Sinks its rectangle while it is pressed, and springs it back on unscaled time. It rests where it was created, so
/// it does not suit a child of a row or column.
class PressBounceEffect final : public UiComponent,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IPointerExitHandler {
public:
    /// In its parent's units.
    float pressDepth = 12;
    float stiffness = 240;
    float damping = 16;

    /// Holds the pressed look from code; letting go also ends a finger's press.
    void SetHeld(bool held);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { pressed = false; }
    void OnPointerExit(const PointerEvent& /*event*/) override { pressed = false; }

private:
    void OnCreate() override { baseAnchoredPos = Rt().AnchoredPosition(); }
    void OnEnable() override { ResetState(); }
    void OnDisable() override { ResetState(); }
    void OnUpdate() override;

    void ResetState();
    void Place() { Rt().SetAnchoredPosition(baseAnchoredPos + Vec2(0, currentOffset)); }

    Vec2 baseAnchoredPos;
    float currentOffset = 0;
    float velocity = 0;
    bool pressed = false;
    bool externallyHeld = false;
};

} // namespace Vardello::UI::Util
