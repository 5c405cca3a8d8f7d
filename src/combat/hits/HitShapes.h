#pragma once

#include "combat/hits/SplashShape.h"
#include "combat/hits/StrikeHit.h"
#include "foundation/Prelude.h"

#include <map>
#include <optional>

namespace Vardello {
class Unit;
}

// Lengths are in metres, angles are full openings in degrees, and offsets are in the attacker's frame.
namespace Vardello::Combat::Hits::HitVariants {

/// Hits the target if it is within reach, and optionally those around it.
class TargetedHit final : public StrikeHit {
public:
    int Apply(const ComboExecutor& executor) override;

    bool useSplash = false;
    /// A Sector opens along the attacker's facing; the other two hit all around.
    SplashShape splashShape = SplashShape::Sector;
    float splashRadius = 2;
    float splashAngleDeg = 120;
    /// From the target.
    Vec3 splashOffset;

private:
    bool SplashReaches(Vec3 fromCentre, Vec3 facing) const;
};

/// Hits everyone around the attacker. Never knocks back.
class HitAoeSphere final : public StrikeHit {
public:
    int Apply(const ComboExecutor& executor) override;

    float radius = 2;
};

/// Hits everyone in a cone before the attacker. Never knocks back.
class HitAoeSegment final : public StrikeHit {
public:
    int Apply(const ComboExecutor& executor) override;

    float radius = 2;
    float angle = 90;
};

/// Hits everyone in a lane that runs forward from the offset.
class HitAoeRectangle final : public StrikeHit {
public:
    int Apply(const ComboExecutor& executor) override;

    float width = 3;
    float length = 4;
    Vec3 localOffset;
};

/// Hits everyone in a circle or a lane, once. Both stay where they were when the strike began.
class HitAoeSphereRectangle final : public StrikeHit {
public:
    struct Snapshot {
        Vec3 sphereCenter;
        Vec3 rectangleOrigin;
        Quat rotation;
    };

    void OnStrikeBegin(const ComboExecutor& executor) override;
    int Apply(const ComboExecutor& executor) override;
    /// Where the owner's strike will land; if it has begun none, where one begun now would.
    /// Nothing without an owner.
    std::optional<Snapshot> TryGetSnapshot(const Unit* owner) const;

    float radius = 2;
    Vec3 sphereLocalOffset;
    float width = 3;
    float length = 4;
    Vec3 rectangleLocalOffset;

private:
    Snapshot CreateSnapshot(const Unit& owner) const;

    /// By the owner's instance id.
    std::map<int, Snapshot> snapshots;
};

} // namespace Vardello::Combat::Hits::HitVariants
