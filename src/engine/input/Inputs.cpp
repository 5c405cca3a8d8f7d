/*
 * Gathers input events as they come in and turns them, once a frame, into state that the rest of
 * the program can query. Push and ReleaseAll merely leave work behind; BeginFrame applies it in
 * order to the one global State, from which the query functions read. An event that contradicts
 * that state is dropped, so Events lists only what was accepted. The on-screen stick and the
 * keyboard capture bypass the queue and count at once.
 */
#include "engine/input/Inputs.h"

#include "engine/core/Global.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace Engine::Inputs {

namespace {

constexpr float GamepadDeadZone = 0.15f;

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct State {
    std::vector<InputEvent> pushed;
    std::vector<InputEvent> events;
    std::vector<Finger> fingers;
    Vec2 pointer;
    // A key that goes down and up within one frame ends up in both pressed and released while held
    // is false, so a quick tap is not lost.
    KeySet held, pressed, released;
    Vec2 gamepadStick;
    Vec2 onScreenStick;
    bool keyboardCaptured = false;
    bool releaseAll = false;

    /// Each Apply returns false for an event that makes no sense now, such as the lifting of a finger that is not down.
    bool Apply(const FingerEvent& event)
    {
        const auto finger = std::ranges::find(fingers, event.finger, &Finger::id);
        // A finger must be unknown for Down and known for the other phases. This keeps ids unique
        // and makes sure that the iterator can be dereferenced below.
        if ((finger == fingers.end()) != (event.phase == FingerEvent::Phase::Down))
            return false;
        pointer = event.position;
        if (event.phase == FingerEvent::Phase::Down)
            fingers.push_back({event.finger, event.position});
        else if (event.phase == FingerEvent::Phase::Move)
            finger->position = event.position;
        else
            fingers.erase(finger);
        return true;
    }

    bool Apply(const KeyEvent& event)
    {
        const auto key = static_cast<std::size_t>(event.key);
        // A repeated down of a held key stops here and does not count as another press.
        if (held[key] == event.down)
            return false;
        held[key] = event.down;
        (event.down ? pressed : released).set(key);
        return true;
    }

    bool Apply(const HoverEvent& event)
    {
        pointer = event.position;
        return true;
    }

    bool Apply(const StickEvent& event)
    {
        // The length is rescaled so that motion starts from 0 at the edge of the dead zone: a
        // deflection of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5.
        gamepadStick = Normalized(event.value) * InverseLerp(GamepadDeadZone, 1, Length(event.value));
        return true;
    }

    bool Apply(const WheelEvent&) { return true; }
    bool Apply(const TextEvent&) { return true; }

    void Accept(const InputEvent& event)
    {
        if (std::visit([this](const auto& specific) { return Apply(specific); }, event))
            events.push_back(event);
    }

    void AcceptReleaseOfAll()
    {
        // Cancel is neither Down nor Move, so each pass erases the front finger and the loop ends.
        while (!fingers.empty())
            Accept(FingerEvent{FingerEvent::Phase::Cancel, fingers.front().id, fingers.front().position});
        for (std::size_t key = 0; key < held.size(); ++key)
            Accept(KeyEvent{static_cast<Key>(key), false});
        gamepadStick = onScreenStick = {};
    }
};

State& TheState()
{
    return Global<State>();
}

Vec2 KeyboardDirection()
{
    const auto held = [](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.f : 0.f; };
    // Opposite keys cancel out, and W with D gives about (0.71, 0.71), so diagonals are no faster.
    return Normalized(
        Vec2(held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)));
}

} // namespace

void Push(InputEvent event)
{
    TheState().pushed.push_back(std::move(event));
}

void ReleaseAll()
{
    TheState().releaseAll = true;
}

std::span<const InputEvent> Events()
{
    return TheState().events;
}

std::span<const Finger> Fingers()
{
    return TheState().fingers;
}

Vec2 PointerPosition()
{
    return TheState().pointer;
}

bool IsHeld(Key key)
{
    return TheState().held[static_cast<std::size_t>(key)];
}

bool WasPressed(Key key)
{
    return TheState().pressed[static_cast<std::size_t>(key)];
}

bool WasReleased(Key key)
{
    return TheState().released[static_cast<std::size_t>(key)];
}

Vec2 Move()
{
    const State& state = TheState();
    const Vec2 keys = state.keyboardCaptured ? Vec2() : KeyboardDirection();
    const auto strength = [](Vec2 v) { return SqrLength(v); };
    // Of equally strong inputs the first in the list wins.
    return ClampLength(std::ranges::max({state.onScreenStick, keys, state.gamepadStick}, {}, strength), 1);
}

Vec2 GamepadStick()
{
    return TheState().gamepadStick;
}

void SetOnScreenStick(Vec2 value)
{
    TheState().onScreenStick = value;
}

void SetKeyboardCaptured(bool captured)
{
    TheState().keyboardCaptured = captured;
}

void BeginFrame()
{
    State& state = TheState();
    state.events.clear();
    state.pressed.reset();
    state.released.reset();
    for (const InputEvent& event : state.pushed)
        state.Accept(event);
    state.pushed.clear();
    // This follows the queue, so that keys pushed down in the same batch are released too.
    if (std::exchange(state.releaseAll, false))
        state.AcceptReleaseOfAll();
}

} // namespace Engine::Inputs
