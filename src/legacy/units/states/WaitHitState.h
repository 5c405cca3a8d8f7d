#pragma once

#include "engine/core/Ref.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::States::StateVariants {

struct WaitHitStateData {
    Engine::Ref<Units::Unit> Attacker;
};

/// Holds still while the attacker keeps attacking this unit, then goes back to the unit's combat state. Entered only
/// by name.
class WaitHitState final : public FsmState<Units::Unit, WaitHitStateData> {
public:
    explicit WaitHitState(bool selfExitOnly) : FsmState("Wait Hit", selfExitOnly) {}

protected:
    void OnEnter(Units::Unit&, WaitHitStateData&) override {}
    void OnExit(Units::Unit&, WaitHitStateData&) override {}
    void OnUpdate(Units::Unit& unit, WaitHitStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
