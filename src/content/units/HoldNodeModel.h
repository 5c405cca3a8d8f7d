#pragma once

#include "foundation/Prelude.h"

namespace Vardello {
class Unit;
}

namespace Vardello::Content {

inline constexpr float HoldNodeRadius = 0.7f;
inline constexpr float HoldNodeHeight = 2.3f;

/// Adds a stone lantern with a floating crystal, and returns its root. The crystal shines while the node can be
/// attacked, sleeps while it cannot, and drops dark when it dies.
SceneObject& AddHoldNodeModel(Unit& node);

} // namespace Vardello::Content
