#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

#include <optional>

namespace Vardello::Input {

/// A piece of UI that feeds the player's input as a gamepad's control would. It follows one finger at a time, and lets
/// go when it is switched off.
class ScreenControl : public UiComponent, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;

private:
    virtual void Press(const PointerEvent& event) = 0;
    virtual void Drag(const PointerEvent& /*event*/) {}
    virtual void Release() = 0;

    void OnDisable() final;

    std::optional<int> finger;
};

/// The knob of the on-screen stick. It feeds the "Move" action with the finger's offset from where it landed.
class ScreenStick final : public ScreenControl {
public:
    /// How far the knob travels, in its parent's units; a finger that far out is a full deflection.
    float movementRange = 50;

private:
    void Press(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void Release() override;

    Vec2 pointerDownPos{};
    Vec2 startPos{};
};

/// Holds a key down while it is touched.
class ScreenButton final : public ScreenControl {
public:
    Key control = Key::GamepadSouth;

private:
    void Press(const PointerEvent& event) override;
    void Release() override;
};

/// A screen point in the space of the nearest rectangle above the object.
Vec2 ScreenToParentSpace(const SceneObject& object, Vec2 screenPoint);

} // namespace Vardello::Input
