#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A box that cuts a hole in the navigation mesh while it is active and enabled: a crate, a door, a closed street.
/// It follows its object's pose and scale, but each move rebuilds a piece of the mesh, so it should seldom move.
class NavObstacle final : public Component {
public:
    NavObstacle() = default;
    explicit NavObstacle(Vec3 size, Vec3 center = {}) : size(size), center(center) {}

    /// In the object's local space. Set them before the next query.
    Vec3 size{1};
    Vec3 center;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
