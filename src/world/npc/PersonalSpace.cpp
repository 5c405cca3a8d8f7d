#include "world/npc/PersonalSpace.h"

#include "engine/render/Camera.h"
#include "world/npc/Npc.h"

namespace Vardello {

namespace {

/// A person's room in the ground's own terms: across the camera's line and along it.
struct Room {
    Vec3 middle;
    Vec3 across;
    Vec3 along;

    /// Below 1 inside, 1 on the edge: the squared distance in units of the room's reach on that side.
    float Depth(Vec3 point) const
    {
        const Vec3 offset = Flat(point - middle);
        const float side = glm::dot(offset, across) / PersonalSpace::Side;
        const float ahead = glm::dot(offset, along);
        const float reach = ahead < 0 ? PersonalSpace::InFront : PersonalSpace::Behind;
        return side * side + (ahead / reach) * (ahead / reach);
    }

    /// The point moved straight out from the middle, in the room's units, to that depth.
    Vec3 PushedOut(Vec3 point, float depth) const
    {
        const float now = Depth(point);
        if (now <= 0)
            return point;
        const Vec3 offset = Flat(point - middle) * std::sqrt(depth / now);
        return Vec3(middle.x + offset.x, point.y, middle.z + offset.z);
    }
};

Vec3 ViewAlong()
{
    const Camera* camera = Camera::Main();
    const Vec3 forward = camera ? Flat(camera->Object().Rotation() * Axis::Forward) : Vec3{};
    return SqrLength(forward) > 1e-6f ? Normalized(forward) : Axis::Forward;
}

} // namespace

void PersonalSpace::OnCreate()
{
    Service<IPersonalSpace>::Set(this);
}

Vec3 PersonalSpace::Allow(Vec3 from, Vec3 delta) const
{
    const Vec3 along = ViewAlong();
    const Vec3 across = glm::cross(Axis::Up, along);
    Vec3 to = from + delta;
    for (const Npc* person : NpcCache::Instance().Values()) {
        if (!person || !person->animator || !person->Object().IsActiveInHierarchy())
            continue;
        const Room room{Flat(person->Object().Position()), across, along};
        // Never deeper than he already stands, so that one who was put inside can walk out.
        const float allowed = std::min(1.f, room.Depth(from));
        if (room.Depth(to) < allowed)
            to = room.PushedOut(to, allowed);
    }
    return to - from;
}

} // namespace Vardello
