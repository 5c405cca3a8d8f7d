#pragma once

#include "engine/core/Math.h"

#include <string>
#include <variant>

namespace Engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Space, Enter, Escape, Tab, Backspace, Delete, Backquote, Minus, Equals,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    GamepadSouth, GamepadEast, GamepadWest, GamepadNorth, GamepadStart,
    Count
};
// clang-format on

/// The finger that the left mouse button stands in for.
inline constexpr int MouseFinger = 0;

/// Positions are in pixels from the lower left corner of the screen.
struct FingerEvent {
    /// A cancelled finger is released without a click.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    int finger = MouseFinger;
    Vec2 position;
};

/// The mouse moved, whether or not its button is held.
struct HoverEvent {
    Vec2 position;
};

/// Notches turned; positive y is away from the user.
struct WheelEvent {
    Vec2 position;
    Vec2 delta;
};

struct KeyEvent {
    Key key = Key::Space;
    bool down = true;
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

/// The gamepad's left stick, each axis in [-1, 1] and y up.
struct StickEvent {
    Vec2 value;
};

using InputEvent = std::variant<FingerEvent, HoverEvent, WheelEvent, KeyEvent, TextEvent, StickEvent>;

} // namespace Engine
