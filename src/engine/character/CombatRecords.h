#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// How a struck character is pushed: the strike's direction in the character's own space, and its strength.
struct ReactionInput {
    Vec3 direction;
    float power = 0;
};

/// What a shield is asked to stop: the strike's direction in the defender's own space, where it lands, its strength.
struct ShieldInput {
    Vec3 direction;
    Vec3 point;
    float power = 0;
};

/// How a guard met a strike. None means that no shield took part.
enum class BlockType { None = 0, Block = 1, Parry = 2, Break = 3 };

/// A shield's answer to a strike.
struct ShieldOutput {
    bool blocked = false;
    Vec3 point;
    /// Seconds since the guard was raised, or -1.
    float elapsed = -1;
    BlockType type = BlockType::None;
};

} // namespace Engine
