#pragma once

#include "engine/core/Ref.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Melee {
class MeleeStance;
}

namespace Content::Scripts::States::StateVariants {

struct CombatStateData {
    Engine::Ref<Melee::MeleeStance> MeleeStanceCache;
};

/// The player's, or a training unit's, fighting stance with a target: weapon drawn at combat speed; with automatic
/// combos on, it attacks by itself whenever the target is seen and in reach.
class CombatState final : public FsmState<Units::Unit, CombatStateData> {
public:
    CombatState() : FsmState("Combat", false) {}

protected:
    void OnEnter(Units::Unit& unit, CombatStateData& data) override;
    void OnExit(Units::Unit&, CombatStateData&) override {}
    void OnUpdate(Units::Unit& unit, CombatStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
