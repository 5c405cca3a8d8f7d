#pragma once

#include "economy/loot/ALootable.h"

#include <limits>

namespace Engine {
class ParticleSystem;
}

namespace Vardello::Loot {

struct SimLootConfig;

/// A pooled object that carries one loot record. What the player can take flies to the player; the rest lies on the
/// ground until the player has room for it and walks over it.
class LootPickupGeneric final : public Component {
public:
    Ref<ParticleSystem> vfx;
    LootPtr loot;

    /// Chooses between flying and resting, by whether the player can take the record now.
    void DecideAutoPickup(const PlayerController* player);
    void ApplyVfxColor(Color color);

    /// The game time of the drop.
    float CreatedAt() const { return state.createdAt; }
    bool RequiresManualPickup() const { return state.requiresManualPickup; }

private:
    /// Everything that one use of the pooled object changes.
    struct State {
        float createdAt = 0;
        float lastNoSpaceTime = -std::numeric_limits<float>::infinity();
        bool requiresManualPickup = false;
        /// Set once the flight has begun.
        std::optional<Vec3> magnetVelocity;
        /// Set once it has settled.
        std::optional<Vec3> restPosition;
    };

    void OnEnable() override;
    void OnUpdate() override;

    void Fly(const SimLootConfig& config, PlayerController& player);
    void Rest(const SimLootConfig& config, PlayerController& player);
    void ShowNoSpaceHint();
    void ReachPlayer(PlayerController& player);
    void Recycle();

    State state;
};

} // namespace Vardello::Loot
