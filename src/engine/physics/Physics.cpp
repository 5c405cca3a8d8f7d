/*
 * Wraps the one global CollisionWorld in free functions. The overlap variants build a Solid and
 * share Overlap, while Raycast checks and normalises its input before passing it on.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Global.h"
#include "engine/physics/CollisionWorld.h"

#include <algorithm>

namespace Engine::Physics {

std::span<Collider*> Overlap(const Solid& solid, std::span<Collider*> buffer, LayerMask mask, Triggers triggers)
{
    const std::vector<Collider*>& found = Global<CollisionWorld>().Overlap(solid, mask, triggers);
    // The copy outlives the world's own list, which the next query overwrites. With five found and
    // room for three, the three whose objects were made first are kept, not the nearest three.
    const std::size_t count = std::min(found.size(), buffer.size());
    std::copy_n(found.begin(), count, buffer.begin());
    return buffer.first(count);
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask mask,
                                   Triggers triggers)
{
    return Overlap(Solid::Sphere(center, radius), buffer, mask, triggers);
}

std::span<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, std::span<Collider*> buffer, LayerMask mask,
                                    Triggers triggers)
{
    return Overlap(Solid::Capsule(from, to, radius), buffer, mask, triggers);
}

std::span<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Collider*> buffer,
                                LayerMask mask, Triggers triggers)
{
    return Overlap(Solid::Box(center, halfExtents, rotation), buffer, mask, triggers);
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers)
{
    const Ray ray{origin, Normalized(direction)};
    // Written as a negation, the test also turns away a NaN distance. An infinite one passes, and
    // the world shortens it.
    if (ray.direction == Vec3{} || !(maxDistance > 0))
        return std::nullopt;
    return Global<CollisionWorld>().Raycast(ray, maxDistance, mask, triggers);
}

} // namespace Engine::Physics
