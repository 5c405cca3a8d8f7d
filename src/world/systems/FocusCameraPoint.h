#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/BaseCache.h"

namespace Vardello::Utils {

enum class FocusCameraPointType {
    /// The camera looks at the point.
    FocusOn,
    /// The camera takes the point's pose.
    HardInheritTransform,
};

/// A named place that dialogue cues can send the camera to.
class FocusCameraPoint : public Component {
public:
    std::string key;
    FocusCameraPointType focusType = FocusCameraPointType::FocusOn;
    Ref<SceneObject> focusPoint;

    SceneObject& FocusPoint() const { return focusPoint ? *focusPoint : Object(); }

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// The focus points by key.
class FocusCameraPointsCache : public BaseCache<std::string, FocusCameraPoint> {
public:
    static FocusCameraPointsCache& Instance() { return Global<FocusCameraPointsCache>(); }
};

} // namespace Vardello::Utils
