#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The place in which a game scene plays.
struct Level {
    /// Adds the ground, the scenery, and all that stands there: spawners, NPCs, stations. The navigation mesh is baked
    /// from its static colliders.
    std::function<void(SceneObject& level)> build;
    Vec3 playerStart;
    /// Which quests, and other content that belongs to one place, the game root gets.
    enum class Kind { Town, Workshop } kind = Kind::Workshop;
    /// Windows that only this level has.
    std::vector<Template> windows{};
};

/// The live game around a level: the player, the game root, the camera, the systems and the windows.
void BuildGameScene(SceneObject& root, const Level& level);

} // namespace Vardello::Content
