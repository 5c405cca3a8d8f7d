#pragma once

#include "combat/units/ScreenControls.h"

#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Vardello::Input {

/// A touch area that brings the stick to wherever a finger lands in it, and hands that finger on to controls.
/// When it has been hidden for a while, it takes up a finger that stayed down.
class JoystickArea : public OneFingerHandler {
public:
    /// The whole stick, base and knob.
    Ref<RectTransform> joystick;

protected:
    void Press(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;
    /// Puts the stick back where the layout had it.
    void ReturnJoystick();

    std::vector<Ref<ScreenControl>> controls;

private:
    void OnEnable() override { isBack = true; }
    void OnUpdate() override;

    /// The finger is taken up in the next update, when the controls are switched on too.
    bool isBack = false;
    /// Anchored, so that it still holds after the screen has changed its size.
    std::optional<Vec2> defaultPos;
};

enum class JoystickMode {
    /// Always shown; it goes home when released.
    ShowAlwaysWithDynamic,
    /// Shown only while touched.
    HideDynamic,
};

/// The area of the game's one stick.
class JoystickPositionBaheviour final : public JoystickArea {
public:
    Ref<ScreenStick> screenStick;
    JoystickMode mode = JoystickMode::HideDynamic;
    /// Over the whole stick.
    Ref<CanvasGroup> joystickCanvasGroup;

private:
    void OnStart() override;
    void Press(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;

    void Show(bool shown);
};

} // namespace Vardello::Input

/// The same controls for a scene that drives several of them from one area.
namespace TouchControls {

using Vardello::Input::ScreenButton;
using Vardello::Input::ScreenControl;
using Vardello::Input::ScreenStick;

/// Hands the finger to every control on one object; the stick stays visible, and goes home when released.
class JoystickPositionBaheviour final : public Vardello::Input::JoystickArea {
public:
    Engine::Ref<Engine::SceneObject> controlsParent;

private:
    void OnStart() override;
    void Release(const Engine::PointerEvent& event) override;
};

} // namespace TouchControls
