#pragma once

#include "engine/ui/Alignment.h"
#include "foundation/Prelude.h"

namespace Engine {
class Canvas;
class Text;
} // namespace Engine

namespace Vardello::Prototype {

/// A developer command that builds the house upgrade window's panel in code: a title bar, a list, and a hidden row
/// that the window copies once per upgrade.
class HouseUIBuilder final : public Component {
public:
    /// Found or made when unset.
    Ref<Canvas> targetCanvas;

    /// "Build House UI": replaces the canvas's "HousePanel".
    void Build();
    /// The target canvas, one on this object, the first in the scene, or a new one; null when none can be had.
    Canvas* EnsureCanvas();
    /// A new object with a rectangle under the parent.
    static SceneObject& CreateUIObject(std::string name, SceneObject& parent);
    /// A label that shows its own name, at size 18; a preferred width above 0 fixes its width in a layout.
    static Text& CreateText(SceneObject& parent, std::string name, float preferredWidth, Align alignment);
    /// Fills a row of the upgrades list: its labels, its button and the UpgradeRow that shows them.
    static void BuildRow(SceneObject& row);
};

} // namespace Vardello::Prototype
