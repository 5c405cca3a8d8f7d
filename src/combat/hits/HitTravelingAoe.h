#pragma once

#include "combat/hits/StrikeHit.h"
#include "foundation/Prelude.h"

#include <map>
#include <optional>

namespace Vardello {
class Unit;
}

namespace Vardello::Combat::Hits::HitVariants {

enum class TravelingAoeShape { Sphere, Rectangle };

/// What a travelling area is like: its size and pace, whom it hurts, and how it looks.
struct TravelingAoeSettings {
    TravelingAoeShape shape = TravelingAoeShape::Rectangle;
    /// Where it starts, in the attacker's frame.
    Vec3 localOffset;
    float radius = 2;
    float width = 3;
    /// A rectangle reaches so far ahead of the area's position.
    float length = 4;
    float distance = 8;
    float speed = 8;
    /// Otherwise a unit inside it is hurt every frame.
    bool hitEachTargetOnce = true;
    bool destroyOnFirstHit = false;
    /// Whether the strike counts as a hit for its feedback, before the area has met anyone.
    bool returnHitOnSpawn = true;

    /// A flat marker on the ground.
    bool showRuntimeVisual = true;
    Color visualColor{1, 0.25f, 0.05f, 0.28f};
    float visualYOffset = 0.03f;

    /// An effect that it carries along.
    Template attachedVfxTemplate;
    Vec3 attachedVfxLocalOffset;
    Vec3 attachedVfxLocalEulerAngles;
    /// Whether that effect lingers for detachedVfxLifetime seconds where the area ended.
    bool detachVfxOnFinish = true;
    bool stopVfxEmissionOnFinish = true;
    float detachedVfxLifetime = 1;
};

/// Sends an area along the ground, from where the attacker stood and the way it faced when the strike began.
class HitTravelingAoe final : public StrikeHit, public TravelingAoeSettings {
public:
    struct Snapshot {
        Vec3 origin;
        Quat rotation;
        /// Horizontal, of length 1.
        Vec3 direction = Axis::Forward;
    };

    void OnStrikeBegin(const ComboExecutor& executor) override;
    int Apply(const ComboExecutor& executor) override;
    /// Where an area sent off now would start.
    Snapshot CreateSnapshot(const Unit& owner) const;
    /// Where the owner's strike will start; if it has begun none, CreateSnapshot.
    /// Nothing without an owner.
    std::optional<Snapshot> TryGetSnapshot(const Unit* owner) const;

private:
    /// By the owner's instance id.
    std::map<int, Snapshot> snapshots;
};

/// The way of a travelling area, shared by the hit and by the outline that rides along with it.
class TravelingAoePath {
public:
    TravelingAoePath(const HitTravelingAoe::Snapshot& start, const TravelingAoeSettings& settings);

    /// Moves on by one frame of scaled time.
    void Advance();
    Vec3 Position() const { return start.origin + start.direction * traveled; }
    Quat Rotation() const { return start.rotation; }
    bool HasArrived() const { return traveled >= distance; }

private:
    HitTravelingAoe::Snapshot start;
    float distance;
    float speed;
    float traveled = 0;
};

} // namespace Vardello::Combat::Hits::HitVariants
