#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Content::Scripts::Systems {

/// Tells every unit each frame whether it sees its primary target: nothing on the blocking layers stands between them.
/// Stores itself in its slot when created.
class UnitVisionsSystem final : public Engine::Component {
public:
    /// What blocks the sight of the units other than the player.
    Engine::LayerMask playerBlockingVisibilityLayerMask = 0;
    /// What blocks the player's sight.
    Engine::LayerMask enemyBlockingVisibilityLayerMask = 0;

    /// Whether nothing on the mask stands between the two, on the ground plane at self's height.
    bool IsTargetVisible(Engine::Vec3 selfPosition, Engine::Vec3 targetPosition,
                         Engine::LayerMask visibilityMask) const;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Content::Scripts::Systems
