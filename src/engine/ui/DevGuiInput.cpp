/*
 * Queues each frame's input events and replays them into ImGui's IO state, stopping at the first
 * that flips a key or the mouse button. The rest wait for later frames, so a press and its release
 * are not lost by sharing one. Feed drives Apply, which passes fingers on to ApplyFinger. KeysDown
 * is indexed by the engine's Key, and MapKeys tells ImGui where its named keys lie in it.
 */
#include "engine/ui/DevGuiInput.h"

#include "engine/input/Inputs.h"
#include "engine/ui/DevGui.h"

#include <imgui/imgui.h>
#include <utility>

namespace Engine {

namespace {

void MoveMouse(ImGuiIO& io, Vec2 screenPoint)
{
    const Vec2 point = DevGui::FromScreen(screenPoint);
    io.MousePos = {point.x, point.y};
}

} // namespace

void DevGuiInput::MapKeys(ImGuiIO& io)
{
    constexpr std::pair<ImGuiKey, Key> Keys[] = {
        {ImGuiKey_Tab, Key::Tab},
        {ImGuiKey_LeftArrow, Key::Left},
        {ImGuiKey_RightArrow, Key::Right},
        {ImGuiKey_UpArrow, Key::Up},
        {ImGuiKey_DownArrow, Key::Down},
        {ImGuiKey_PageUp, Key::PageUp},
        {ImGuiKey_Home, Key::Home},
        {ImGuiKey_PageDown, Key::PageDown},
        {ImGuiKey_End, Key::End},
        {ImGuiKey_Delete, Key::Delete},
        {ImGuiKey_Space, Key::Space},
        {ImGuiKey_Backspace, Key::Backspace},
        {ImGuiKey_Enter, Key::Enter},
        {ImGuiKey_Escape, Key::Escape},
        {ImGuiKey_A, Key::A},
        {ImGuiKey_C, Key::C},
        {ImGuiKey_V, Key::V},
        {ImGuiKey_X, Key::X},
        {ImGuiKey_Y, Key::Y},
        {ImGuiKey_Z, Key::Z},
    };
    for (const auto& [guiKey, key] : Keys)
        io.KeyMap[guiKey] = static_cast<int>(key);
}

void DevGuiInput::Feed(ImGuiIO& io)
{
    waiting.insert(waiting.end(), Inputs::Events().begin(), Inputs::Events().end());
    // The increment also runs after the event that ends the loop, so that event is consumed and
    // not applied again next frame.
    for (bool changed = false; !changed && !waiting.empty(); waiting.pop_front())
        changed = Apply(waiting.front(), io);

    const auto isDown = [&](Key left, Key right) {
        return io.KeysDown[static_cast<int>(left)] || io.KeysDown[static_cast<int>(right)];
    };
    // Worked out after the events, so the modifiers match the keys as ImGui sees them this frame.
    io.KeyCtrl = isDown(Key::LeftControl, Key::RightControl);
    io.KeyShift = isDown(Key::LeftShift, Key::RightShift);
    io.KeyAlt = isDown(Key::LeftAlt, Key::RightAlt);
}

bool DevGuiInput::Apply(const InputEvent& event, ImGuiIO& io)
{
    if (const auto* finger = std::get_if<FingerEvent>(&event))
        return ApplyFinger(*finger, io);
    // A repeated press leaves the state as it was, so it does not use up the frame.
    if (const auto* key = std::get_if<KeyEvent>(&event))
        return std::exchange(io.KeysDown[static_cast<int>(key->key)], key->down) != key->down;
    if (const auto* hover = std::get_if<HoverEvent>(&event)) {
        MoveMouse(io, hover->position);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        MoveMouse(io, wheel->position);
        // Added up, since one frame may apply several wheel events.
        io.MouseWheel += wheel->delta.y;
        io.MouseWheelH -= wheel->delta.x;
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        io.AddInputCharactersUTF8(text->text.c_str());
    }
    return false;
}

bool DevGuiInput::ApplyFinger(const FingerEvent& finger, ImGuiIO& io)
{
    using Phase = FingerEvent::Phase;
    // Only a press claims the mouse. A second finger that is already down does not take over when
    // the first one lifts.
    if (finger.phase == Phase::Down && !mouseFinger)
        mouseFinger = finger.finger;
    if (mouseFinger != finger.finger)
        return false;

    MoveMouse(io, finger.position);
    if (finger.phase == Phase::Move)
        return false;
    // Both a release and a cancel let the button go.
    io.MouseDown[0] = finger.phase == Phase::Down;
    if (finger.phase != Phase::Down)
        mouseFinger.reset();
    // Released nowhere, it clicks nothing.
    if (finger.phase == Phase::Cancel)
        io.MousePos = {-FLT_MAX, -FLT_MAX};
    return true;
}

} // namespace Engine
