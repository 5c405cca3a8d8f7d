#pragma once

#include "engine/text/TextLayout.h"
#include "foundation/Prelude.h"

namespace Engine {
class Canvas;
class RectTransform;
class Text;
} // namespace Engine

/// The few ways in which the sandbox builds its interfaces in code.
namespace Vardello::Prototype::SandboxUi {

/// Where a rectangle sits in its parent: one anchor point and a pivot, both shares from the lower left.
struct Placement {
    Vec2 anchor{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{};
    Vec2 size{100};
};

/// A new active child with a rectangle, placed as asked.
RectTransform& AddRect(SceneObject& parent, std::string name, const Placement& placement);
/// A new active child with a label, white unless told otherwise, that takes no touches.
Text& AddLabel(SceneObject& parent, std::string name, std::string text, const Placement& placement,
               const TextFormat& format);
/// A screen-space canvas with a scaler on the object.
Canvas& MakeScreenCanvas(SceneObject& object, int sortingOrder = 0);

} // namespace Vardello::Prototype::SandboxUi
