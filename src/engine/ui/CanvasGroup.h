#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Fades, greys or switches off the touch of everything at and below its object.
class CanvasGroup final : public Component {
public:
    /// False makes the buttons and sliders below ignore touches, which they still block.
    bool interactable = true;
    /// False lets touches pass through.
    bool blocksRaycasts = true;
    /// Draws without colour.
    bool greyed = false;
    /// Scales the picture about its middle, leaving layout and touch as they are.
    float drawScale = 1;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// False when a group at or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha = 1;
};

} // namespace Engine
