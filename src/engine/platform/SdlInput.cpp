/*
 * Turns one SDL event at a time into the engine's own events and pushes them to Inputs. Mouse and
 * touch positions both become shares of the window first, and ToScreen then makes them pixels of
 * Screen with y pointing up. Keyboard keys and gamepad buttons take the same way, as optional keys
 * that are dropped when the engine has no match. Gamepads are opened and closed here too, as their
 * events come in.
 */
#include "engine/platform/SdlInput.h"

#include "engine/input/Inputs.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <optional>

namespace Engine {

namespace {

using Phase = FingerEvent::Phase;

// Holds only where Key lists its values in the same unbroken order as SDL does: the letters, F1 to
// F12 and the four gamepad face buttons. Reordering Key would silently remap them.
Key Offset(Key first, int steps)
{
    return static_cast<Key>(static_cast<int>(first) + steps);
}

/// By place on the keyboard, so that WASD lies under the same fingers in every layout.
std::optional<Key> KeyOf(SDL_Scancode code)
{
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Offset(Key::A, code - SDL_SCANCODE_A);
    // SDL puts 0 after 9, while Key starts at Digit0. The shift by one and the remainder make up
    // for it: the 1 key gives (0 + 1) % 10 = 1, and the 0 key gives (9 + 1) % 10 = 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0)
        return Offset(Key::Digit0, (code - SDL_SCANCODE_1 + 1) % 10);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Offset(Key::F1, code - SDL_SCANCODE_F1);

    constexpr std::pair<SDL_Scancode, Key> others[] = {
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_GRAVE, Key::Backquote},
        {SDL_SCANCODE_MINUS, Key::Minus},
        {SDL_SCANCODE_EQUALS, Key::Equals},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_RCTRL, Key::RightControl},
        {SDL_SCANCODE_LALT, Key::LeftAlt},
        {SDL_SCANCODE_RALT, Key::RightAlt},
    };
    for (const auto& [candidate, key] : others)
        if (candidate == code)
            return key;
    return std::nullopt;
}

std::optional<Key> KeyOfButton(int button)
{
    // SDL's order is A, B, X, Y, so the keys from GamepadSouth on must stand for the lower, right,
    // left and upper button in turn.
    if (button >= SDL_CONTROLLER_BUTTON_A && button <= SDL_CONTROLLER_BUTTON_Y)
        return Offset(Key::GamepadSouth, button - SDL_CONTROLLER_BUTTON_A);
    return button == SDL_CONTROLLER_BUTTON_START ? std::optional(Key::GamepadStart) : std::nullopt;
}

void PushKey(std::optional<Key> key, bool down)
{
    if (key)
        Inputs::Push(KeyEvent{*key, down});
}

/// From a share of the window, measured from its upper left corner.
Vec2 ToScreen(Vec2 share)
{
    // On a 540 x 960 screen, the share (0.25, 0.25) becomes (0.25 * 540, 0.75 * 960) = (135, 720).
    return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size());
}

void PushTouch(const SDL_TouchFingerEvent& touch, Phase phase)
{
    // SDL's finger ids are 64 bits wide. The mask makes them fit an int without a sign, and the 1
    // keeps a finger with id 0 apart from the mouse.
    const int finger = MouseFinger + 1 + static_cast<int>(touch.fingerId & 0xFFFFFF);
    Inputs::Push(FingerEvent{phase, finger, ToScreen({touch.x, touch.y})});
}

void PushStick(SDL_GameController* gamepad)
{
    // An axis event tells of one axis only, so both are read afresh to push a whole position.
    // SDL's vertical axis grows downwards, hence the minus. Raw values run from -32768 to 32767,
    // so a component can pass 1 by a hair.
    const Vec2 raw(SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX),
                   -SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY));
    Inputs::Push(StickEvent{raw / static_cast<float>(SDL_JOYSTICK_AXIS_MAX)});
}

} // namespace

void PushSdlInput(const SDL_Event& event, Vec2i windowSize)
{
    // Mouse position and window size are in the same units, which cancel out; only the share of
    // the window is left.
    const auto mouseAt = [windowSize](int x, int y) { return ToScreen(Vec2(x, y) / Vec2(windowSize)); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Inputs::Push(FingerEvent{event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, MouseFinger,
                                     mouseAt(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        Inputs::Push(HoverEvent{mouseAt(event.motion.x, event.motion.y)});
        // A drag is a move with the left button held. The hover goes out first, and for plain
        // moves as well, so that the pointer's place is known either way.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Inputs::Push(FingerEvent{Phase::Move, MouseFinger, mouseAt(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        Inputs::Push(
            WheelEvent{mouseAt(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
        return PushTouch(event.tfinger, Phase::Down);
    case SDL_FINGERMOTION:
        return PushTouch(event.tfinger, Phase::Move);
    case SDL_FINGERUP:
        return PushTouch(event.tfinger, Phase::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats the down event while a key is held, and the repeats are passed on as further
        // downs.
        return PushKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
        return Inputs::Push(TextEvent{event.text.text});
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return PushKey(KeyOfButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
    case SDL_CONTROLLERAXISMOTION:
        return PushStick(SDL_GameControllerFromInstanceID(event.caxis.which));
    case SDL_CONTROLLERDEVICEADDED:
        // SDL reports buttons and axes only for gamepads that have been opened. This event carries
        // a device index, unlike the other gamepad events here, which carry an instance id.
        SDL_GameControllerOpen(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // A gamepad pulled out with its stick tilted sends no more axis events, so a default event
        // replaces the last tilt.
        return Inputs::Push(StickEvent{});
    }
}

} // namespace Engine
