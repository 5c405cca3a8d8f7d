#pragma once

#include "foundation/Prelude.h"

#include <functional>
#include <optional>

namespace Vardello {
class ComboExecutor;
class Unit;
} // namespace Vardello

namespace Vardello::Combat {
struct Strike;
}

namespace Vardello::Combat::Hits {

/// The physics layers of the two sides. A unit has one collider, on its root.
inline constexpr const char* PlayerLayer = "PlayerChar";
inline constexpr const char* EnemyLayer = "EnemyChar";

/// What one strike does to each unit that it hits, and how it finds them.
struct Blow {
    struct Knockback {
        float force = 0;
        float duration = 0;
    };

    /// Given each living opponent in an area; returns whether it hit that one.
    using Visitor = std::function<bool(Unit& opponent)>;

    /// The blow that the executor is landing now.
    static Blow Of(const ComboExecutor& executor);

    void Damage(Unit& victim) const;
    /// Damage, and the knockback if there is one and the victim is an enemy.
    void DamageAndPush(Unit& victim, Vec3 pushSource) const;

    /// Both return how many were hit, and see 64 colliders at most. A lane runs forward and 2 m up from its origin.
    int SweepSphere(Vec3 center, float radius, const Visitor& visit) const;
    int SweepLane(Vec3 origin, Quat rotation, float width, float length, const Visitor& visit) const;

    Ref<Unit> attacker;
    const Strike* strike = nullptr;
    float damage = 0;
    std::optional<Knockback> knockback;
    LayerMask opponents = 0;
};

/// Sizes and speeds below this are raised to it.
inline constexpr float SmallestArea = 0.01f;

/// A point in the unit's frame, brought down to the height of its feet.
Vec3 GroundPoint(const Unit& unit, Vec3 localOffset);

} // namespace Vardello::Combat::Hits
