#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

#include <optional>

namespace Vardello::Input {

/// Follows one finger from press to release and ignores others meanwhile. It lets go when it is switched off.
class OneFingerHandler : public UiComponent, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;

private:
    virtual void Press(const PointerEvent& event) = 0;
    virtual void Drag(const PointerEvent& /*event*/) {}
    virtual void Release(const PointerEvent& event) = 0;

    void OnDisable() final;

    /// The press of the finger being followed.
    std::optional<PointerEvent> held;
};

/// A piece of UI that feeds the player's input as a gamepad's control would.
class ScreenControl : public OneFingerHandler {};

/// The knob of the on-screen stick. It feeds the "Move" action with the finger's offset from where it landed.
class ScreenStick final : public ScreenControl {
public:
    /// How far the knob travels, in its parent's units; a finger that far out is a full deflection.
    float movementRange = 50;

private:
    void Press(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;

    Vec2 pointerDownPos{};
    Vec2 startPos{};
};

/// Holds a key down while it is touched.
class ScreenButton final : public ScreenControl {
public:
    Key control = Key::GamepadSouth;

private:
    void Press(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;
};

/// A screen point in the space of the nearest rectangle above the object.
Vec2 ScreenToParentSpace(const SceneObject& object, Vec2 screenPoint);

} // namespace Vardello::Input
