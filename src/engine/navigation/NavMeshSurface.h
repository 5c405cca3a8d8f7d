#pragma once

#include "engine/scene/Component.h"

namespace Engine {

struct NavMeshSettings {
    /// How far the mesh keeps from walls.
    float agentRadius = 0.5f;
    /// What hangs higher than this above the floor does not block.
    float agentHeight = 2;
    /// A collider whose top is no higher than this above the surface's object is floor; any other is a wall.
    float stepHeight = 0.35f;
    /// Smaller cells follow walls more closely and take longer to bake.
    float cellSize = 0.25f;
};

/// Bakes the navigation mesh, when it is created, from the solid static colliders on and below its object, and removes
/// the mesh when it is destroyed. The ground is one of them: a flat box. A scene has one, listed before its agents.
class NavMeshSurface final : public Component {
public:
    NavMeshSettings settings;

    /// Bakes again, after the colliders have changed.
    void Bake();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Engine
