#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Spawners {
class Spawner;
}

namespace Content::Scripts::States::StateVariants {

struct EnemyDeathStateData {
    Engine::Ref<Spawners::Spawner> Spawner;
    Engine::Vec3 DeathPosition;
    /// Seconds until the body goes back to the pool.
    float DisappearingTimer = Balance::Balance::Fight::DISAPPEARING_TIME;
    /// None for a death by a damage tick.
    Engine::Ref<Units::Unit> Attacker;
    Engine::Vec3 ImpactVelocity;
    float RagdollForceMultiplier = 1;
};

/// The dead enemy falls, leaves its camp, drops its loot and goes back to the pool after its disappearing time. It
/// stays here until it is spawned again.
class EnemyDeathState final : public FsmState<Units::Unit, EnemyDeathStateData> {
public:
    explicit EnemyDeathState(bool selfExitOnly) : FsmState("Enemy Death", selfExitOnly) {}

protected:
    void OnEnter(Units::Unit& unit, EnemyDeathStateData& data) override;
    void OnExit(Units::Unit& unit, EnemyDeathStateData& data) override;
    void OnUpdate(Units::Unit& unit, EnemyDeathStateData& data, float deltaTime) override;

private:
    static void Fall(Units::Unit& unit, const EnemyDeathStateData& data);
};

} // namespace Content::Scripts::States::StateVariants
