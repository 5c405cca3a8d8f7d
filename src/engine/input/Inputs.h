#pragma once

#include "engine/input/InputEvent.h"

#include <span>

/// What the player is doing with fingers, keys and gamepad in this frame.
namespace Engine::Inputs {

struct Finger {
    int id = 0;
    Vec2 position;
};

/// The one door for input, whether from the window, a bot or a test. The event takes effect when the next frame begins.
void Push(InputEvent event);
/// Cancels every held finger and releases every key and stick, as losing focus does.
void ReleaseAll();

/// This frame's events, in order.
std::span<const InputEvent> Events();
/// The fingers that are down, oldest first.
std::span<const Finger> Fingers();
/// Where the mouse or a finger last was.
Vec2 PointerPosition();
bool IsHeld(Key key);
/// True only in the frame in which the key went down, or up.
bool WasPressed(Key key);
bool WasReleased(Key key);

/// The 2-D action "Move", no longer than 1: the strongest of the on-screen stick, WASD or the arrows, and the gamepad.
Vec2 Move();
/// The gamepad's left stick alone, past its dead zone, no longer than 1 and y up; zero without a gamepad.
Vec2 GamepadStick();
/// The on-screen stick reports its deflection here.
void SetOnScreenStick(Vec2 value);
/// While a text field takes the keyboard, keys do not feed Move.
void SetKeyboardCaptured(bool captured);

/// For the Runtime: makes the pushed events this frame's.
void BeginFrame();

} // namespace Engine::Inputs
