#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Content::Scripts::Systems {

/// Puts a bouncing sign above every NPC that has something to say and takes it away when the NPC has nothing more;
/// at most one sign is added a frame.
class NpcQuestSignHandlerSystem final : public Engine::Component {
public:
    Engine::Template questSignTemplate;
    /// The sign's height above the NPC's position.
    float yPositionOffset = 2.5f;

    static constexpr int PoolSize = 5;

private:
    void OnUpdate() override;
};

} // namespace Content::Scripts::Systems
