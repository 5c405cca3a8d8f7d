#pragma once

#include "engine/core/Ref.h"
#include "legacy/units/states/FsmState.h"

#include <memory>

namespace Content::Scripts::Units {
class Unit;
}

namespace Melee {
class Skill;
}

namespace Content::Scripts::States::StateVariants {

struct InterruptTargetComboStateData {
    std::shared_ptr<Melee::Skill> Skill;
    Engine::Ref<Units::Unit> Target;
    /// Seconds until the unit goes back to its combat state.
    float InterruptTimer = 0;
};

/// Plays an interrupting skill against the unit that was attacking, for a fixed time.
class InterruptTargetComboState final : public FsmState<Units::Unit, InterruptTargetComboStateData> {
public:
    explicit InterruptTargetComboState(bool selfExitOnly) : FsmState("Interrupt Target Combo", selfExitOnly) {}

protected:
    void OnEnter(Units::Unit& unit, InterruptTargetComboStateData& data) override;
    void OnExit(Units::Unit&, InterruptTargetComboStateData&) override {}
    void OnUpdate(Units::Unit& unit, InterruptTargetComboStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
