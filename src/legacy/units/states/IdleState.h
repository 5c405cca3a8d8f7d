#pragma once

#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::States::StateVariants {

struct IdleStateData {};

/// Rest at walking speed with the weapon put away: an enemy of a quiet camp goes patrolling, and any unit with a
/// target goes into its combat state.
class IdleState final : public FsmState<Units::Unit, IdleStateData> {
public:
    IdleState() : FsmState("Idle", false) {}

protected:
    void OnEnter(Units::Unit& unit, IdleStateData& data) override;
    void OnExit(Units::Unit&, IdleStateData&) override {}
    void OnUpdate(Units::Unit& unit, IdleStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
