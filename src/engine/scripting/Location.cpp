/*
 * Builds Locations from scene objects, reading their positions and rotations at the moment of the
 * call.
 */
#include "engine/scripting/Location.h"

#include "engine/scene/SceneObject.h"

namespace Engine::Scripting {

Location Location::Of(const SceneObject* object)
{
    if (!object)
        return {};
    return {object->Position(), object->Rotation()};
}

Location Location::Tracking(const SceneObject* origin, const SceneObject* target)
{
    if (!origin || !target)
        return {};
    Location location{.position = origin->Position(), .rotation = std::nullopt};
    Vec3 towards = target->Position() - origin->Position();
    // Dropping the height keeps the turn level: an offset of (3, 5, 4) becomes (3, 0, 4),
    // normalised to (0.6, 0, 0.8).
    towards.y = 0;
    // Compares the squared length, so the limit is a distance of 1e-5; a target straight above
    // also gets no rotation, as normalising a zero vector has no valid result.
    if (glm::dot(towards, towards) > 1e-10f)
        location.rotation = LookRotation(glm::normalize(towards));
    return location;
}

} // namespace Engine::Scripting
