#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {
class SceneObject;
}

namespace Engine::Scripting {

/// A place to go to or turn towards: a position, a rotation, both or neither. An empty one leaves a thing as it is.
struct Location {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;

    /// Where the object stands and how it faces; empty without an object.
    static Location Of(const SceneObject* object);
    /// Follows the target as seen from the origin: the origin's position, turned on the ground towards the target.
    /// Empty when either is missing; without a rotation when they stand at one spot.
    static Location Tracking(const SceneObject* origin, const SceneObject* target);

    bool HasPosition() const { return position.has_value(); }
    bool HasRotation() const { return rotation.has_value(); }
    bool operator==(const Location&) const = default;
};

} // namespace Engine::Scripting
