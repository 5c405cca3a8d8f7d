#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Vardello::Map {

/// Lifts a flat overlay a little along its parent's up axis, so that it does not flicker against the surface below.
class SurfaceOverlayOffset : public Component {
public:
    explicit SurfaceOverlayOffset(float offset = 0.002f) : offset(std::max(offset, 0.f)) {}

    float Offset() const { return offset; }
    /// Never below 0.
    void SetOffset(float value);
    bool ApplyInPlayMode() const { return applyInPlayMode; }
    void SetApplyInPlayMode(bool value);
    /// After the object was moved: takes its position as the one to lift, or as one that is lifted already.
    void CaptureBaseFromCurrent();
    void CaptureBaseFromCurrentAssumingOffset();

private:
    void OnEnable() override { Apply(); }

    void Apply();

    float offset;
    bool applyInPlayMode = true;
    std::optional<Vec3> baseLocalPosition;
};

} // namespace Vardello::Map
