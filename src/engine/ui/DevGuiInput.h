#pragma once

#include "engine/input/InputEvent.h"

#include <deque>
#include <optional>

struct ImGuiIO;

namespace Engine {

/// Feeds the engine's input to ImGui, whose mouse is the first finger down. ImGui sees only the state of each frame, so
/// presses and releases that arrive together are handed over one a frame.
class DevGuiInput {
public:
    static void MapKeys(ImGuiIO& io);
    void Feed(ImGuiIO& io);

private:
    /// True when the event changed a button or a key.
    bool Apply(const InputEvent& event, ImGuiIO& io);
    bool ApplyFinger(const FingerEvent& finger, ImGuiIO& io);

    std::deque<InputEvent> waiting;
    std::optional<int> mouseFinger;
};

} // namespace Engine
