#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/Pointer.h"

#include <map>
#include <optional>

namespace Engine {

/// Turns the fingers' events into presses, clicks and drags of UI objects, each finger on its own.
class PointerRouter {
public:
    /// Delivers this frame's input.
    void RouteInput();
    /// The latest event of a finger that pressed the object and is still down.
    std::optional<PointerEvent> FingerOn(const SceneObject& object) const;

private:
    struct Touch {
        PointerEvent event;
        /// The graphic that it landed on, and the objects at or above that which took its press and its drag.
        Ref<SceneObject> landedOn, pressed, dragged;
        bool dragDecided = false;
        bool isOverPressed = true;
    };

    void Route(const FingerEvent& finger);
    void Press(const FingerEvent& finger);
    void Move(Touch& touch, Vec2 position);
    void DecideDrag(Touch& touch);
    void Release(Touch touch, bool mayClick);

    std::map<int, Touch> touches;
};

} // namespace Engine
