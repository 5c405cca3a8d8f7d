#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Systems {

/// When an arrow is worth showing: unless its target is both near and in view.
struct PointerRule {
    /// Half-extents of the box around the target that must be in view.
    Vec3 targetLocatorBoundsSize{1, 0, 1};
    float distanceToHidePointer = 3;

    bool ShouldShow(Vec3 target, float distance) const;
};

} // namespace Vardello::Systems
