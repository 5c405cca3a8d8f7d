#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Character;
}

namespace Content::Scripts {

/// What the models need of the older player: the units' player fills Service<IPlayerCharacter> while it lives.
class IPlayerCharacter {
public:
    virtual ~IPlayerCharacter() = default;
    /// Where the player's character stands.
    virtual Engine::Vec3 Position() const = 0;
    /// His framework character, whose guard the shield raises and lowers.
    virtual Engine::Character& Character() = 0;
};

} // namespace Content::Scripts
