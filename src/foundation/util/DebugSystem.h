#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <string>

namespace Engine {
class Canvas;
class Text;
} // namespace Engine

namespace Vardello {

/// Small boxes of developer text that follow scene objects on screen, one per owner.
class DebugSystem {
public:
    /// A label that has not been shown again for longer than this many seconds is hidden.
    static constexpr float HIDE_DELAY = 1;

    DebugSystem() = delete;

    /// Until there is a canvas, Show shows nothing.
    static void SetCanvas(Canvas* canvas);
    /// Shows or updates the owner's label. An offset, in canvas units, stays until another is given.
    static void Show(const Tracked* owner, SceneObject* follow, std::string text,
                     std::optional<Vec2> screenOffset = {});
    /// Moves the labels, hides the neglected ones and destroys those whose object is gone.
    static void Tick();
};

/// The dark box and the text of one debug label; it builds what its object lacks.
class DebugLabel : public Component {
public:
    Ref<Text> text;

    void SetText(std::string value);

private:
    void OnCreate() override;
};

/// Gives DebugSystem its canvas and its tick.
class DebugSystemRunner : public Component {
public:
    Ref<Canvas> targetCanvas;

private:
    void OnCreate() override;
    void OnAfterCamera() override { DebugSystem::Tick(); }
};

} // namespace Vardello
