#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Melee {
class MeleeStance;
}

namespace Content::Scripts::States::StateVariants {

struct MoveStateData {
    Engine::Ref<Melee::MeleeStance> MeleeStanceCache;
    /// Seconds since the last walk was issued.
    float MovementTimer = 0;
};

/// An enemy that lost sight of its target walks to where the target stands, anew every interval, until it sees it.
class MoveState final : public FsmState<Units::Unit, MoveStateData> {
public:
    static constexpr float POSITION_RECALCULATE_INTERVAL = 1.5f;

    explicit MoveState(bool selfExitOnly) : FsmState("Move", selfExitOnly) {}

    /// An enemy changes to "Combat Enemy" and the player to "Combat"; a training unit stays.
    static void ToCombatState(Units::Unit& unit);
    static void MoveToPosition(const Units::Unit& unit, Engine::Vec3 targetPosition);

protected:
    void OnEnter(Units::Unit& unit, MoveStateData& data) override;
    void OnExit(Units::Unit& unit, MoveStateData& data) override;
    void OnUpdate(Units::Unit& unit, MoveStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
