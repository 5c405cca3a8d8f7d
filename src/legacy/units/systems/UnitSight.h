#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace Content::Scripts::Systems {

/// Whether two boxes, given by centre and half-size, overlap on the ground (x and z).
bool IsBoxBoxIntersectXZ(Engine::Vec3 posA, Engine::Vec3 extendA, Engine::Vec3 posB, Engine::Vec3 extendB);

/// Whether nothing on the mask stands between the two on the ground: one ray from self, at its own height, toward the
/// target's spot on the ground plane, as far as that spot.
bool IsTargetVisible(Engine::Vec3 selfPosition, Engine::Vec3 targetPosition, Engine::LayerMask visibilityMask);

} // namespace Content::Scripts::Systems
