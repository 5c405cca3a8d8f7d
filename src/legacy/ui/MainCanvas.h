#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {
class Canvas;
}

namespace Content::Scripts::UI::Helpers::New {

/// The holder of the screen canvas, in its legacy slot from its creation: world-space windows read its size to turn
/// viewport points into canvas positions.
class MainCanvas : public Engine::UiComponent {
public:
    /// The canvas on its own object.
    Engine::Canvas& Original() const;
    /// The full-screen canvas rectangle.
    Engine::RectTransform& RectTransform() const { return Rt(); }

private:
    void OnCreate() override;
};

} // namespace Content::Scripts::UI::Helpers::New
