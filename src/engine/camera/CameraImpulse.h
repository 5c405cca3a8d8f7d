#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Shakes every camera that has a brain.
class CameraImpulseSource : public Component {
public:
    /// A jolt that dies away; a force of 3 suits an ordinary blow.
    void GenerateImpulse(float force = 1) const;

    /// How far a force of 1 moves the camera, along the camera's own axes.
    Vec3 kick{0.012f, -0.03f, 0};
    float duration = 0.25f;
};

/// The jolts that are dying away.
namespace CameraImpulses {

void Add(Vec3 kick, float duration);
/// Their sum at this moment, along a camera's own axes.
Vec3 Offset();
/// Whether they die away on unscaled time.
bool IgnoreTimeScale();
void SetIgnoreTimeScale(bool value);

} // namespace CameraImpulses

} // namespace Engine
