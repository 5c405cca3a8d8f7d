#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Plays the UI as a player does, through injected input, running the frames that a gesture takes: a test's, or a bot's
/// in the program itself.
///
/// An element is named by its object, after any of the objects above it: "Buy" or "ShopWindow/Potion/Buy". Of several
/// that match and are visible, the first in the scene is meant. A gesture throws, which fails the test, when its
/// element is missing, hidden, off the screen or covered.
class UiDriver {
public:
    /// Runs one frame of the run that it plays; it may throw to end a gesture, when that run is over.
    using FrameStep = std::function<void()>;

    explicit UiDriver(FrameStep step) : step(std::move(step)) {}

    /// The visible elements of that name: active, not faded out, and at least partly on the screen.
    std::vector<SceneObject*> FindAll(std::string_view name) const;
    bool IsVisible(std::string_view name) const { return !FindAll(name).empty(); }
    /// The first of FindAll; throws when there is none.
    SceneObject& Get(std::string_view name) const;
    /// What the first text at or below the element says, tags and all.
    std::string TextOf(std::string_view name) const;
    /// Whether a visible text anywhere contains this.
    bool Shows(std::string_view text) const;
    /// Whether a gesture on the element would succeed.
    bool CanReach(const SceneObject& element) const;

    void Tap(std::string_view name) { Tap(Get(name)); }
    void Tap(SceneObject& element) { Hold(element, 0); }
    void Hold(std::string_view name, float seconds) { Hold(Get(name), seconds); }
    void Hold(SceneObject& element, float seconds);
    /// From the element's middle by an offset in canvas units, y up. The finger rests before it lifts.
    void Drag(std::string_view name, Vec2 offset, float seconds = 0.2f);

    /// The steps of a gesture, for several fingers at once. Each runs one frame; positions are screen pixels.
    Vec2 Press(std::string_view name, int finger = 0);
    void PressAt(Vec2 position, int finger = 0);
    void MoveTo(Vec2 position, int finger = 0);
    void Release(int finger = 0);
    /// Lets time pass, with the fingers as they are.
    void Run(float seconds);

private:
    FrameStep step;
};

} // namespace Engine
