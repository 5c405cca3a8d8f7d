#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::States::StateVariants {

struct PlayerDeathStateData {
    Engine::Vec3 ImpactVelocity;
    /// None for a death by a damage tick.
    Engine::Ref<Units::Unit> Attacker;
};

/// The dead player falls and the death screen opens; only a revive leaves this state.
class PlayerDeathState final : public FsmState<Units::Unit, PlayerDeathStateData> {
public:
    explicit PlayerDeathState(bool selfExitOnly) : FsmState("Player Death", selfExitOnly) {}

protected:
    void OnEnter(Units::Unit& unit, PlayerDeathStateData& data) override;
    void OnExit(Units::Unit&, PlayerDeathStateData&) override {}
    void OnUpdate(Units::Unit&, PlayerDeathStateData&, float) override {}
};

} // namespace Content::Scripts::States::StateVariants
