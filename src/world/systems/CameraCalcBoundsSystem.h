#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Systems {

/// Keeps the box around the patch of ground that the main camera sees.
class CameraCalcBoundsSystem : public Component {
public:
    Vec3 MinBounds() const { return minBounds; }
    Vec3 MaxBounds() const { return maxBounds; }

    /// Whether a box with these half-extents touches the patch grown by the margin; height is ignored.
    bool IsBoxInView(Vec3 position, Vec3 size, float margin = 1) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec3 minBounds;
    Vec3 maxBounds;
};

} // namespace Vardello::Systems
