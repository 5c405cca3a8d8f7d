#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Content::Scripts::Systems {

/// Puts a bouncing marker above every unit whose kind an active quest step asks for, and takes it away when no step
/// wants it any more; at most one marker is added a frame.
class UnitQuestTargetMarkSystem final : public Engine::Component {
public:
    Engine::Template questUnitMarkerTemplate;
    /// The marker's height above the unit's position.
    float yPositionOffset = 2.8f;

    static constexpr int PoolSize = 10;

private:
    void OnUpdate() override;
};

} // namespace Content::Scripts::Systems
