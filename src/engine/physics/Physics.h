#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

namespace Engine {

/// Whether a query sees trigger colliders.
enum class Triggers { Ignore, Include };

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries over the colliders as they stand now, this frame's moves included.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// Writes the colliders that touch the solid into the caller's buffer, in the order in which their objects were made,
/// and returns the part of the buffer that it filled. Those that do not fit are left out.
std::span<Collider*> Overlap(const Solid& solid, std::span<Collider*> buffer, LayerMask mask = Layers::All,
                             Triggers triggers = Triggers::Ignore);
std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask mask = Layers::All,
                                   Triggers triggers = Triggers::Ignore);
/// Between the centres of its two caps.
std::span<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, std::span<Collider*> buffer,
                                    LayerMask mask = Layers::All, Triggers triggers = Triggers::Ignore);
std::span<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Collider*> buffer,
                                LayerMask mask = Layers::All, Triggers triggers = Triggers::Ignore);

/// The nearest collider along the ray; one that contains the origin is not hit. The direction need not be a unit
/// vector.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = Layers::All,
                                  Triggers triggers = Triggers::Ignore);

} // namespace Physics

} // namespace Engine
