#pragma once

#include "combat/states/StateMachine.h"
#include "combat/states/StateNames.h"
#include "foundation/Prelude.h"

namespace Vardello {
class Unit;
} // namespace Vardello

namespace Vardello::States::StateVariants {

struct AlertStateData {
    Ref<Unit> target{};
    /// At 0 or less the state picks the wait itself.
    float timer = 0;
};

/// The moment between noticing a target and giving chase.
class AlertState final : public FsmState<Unit, AlertStateData> {
public:
    constexpr AlertState() : FsmState("ALERT", false) {}

private:
    void OnEnter(Unit& unit, AlertStateData& data) const override;
    void OnUpdate(Unit& unit, AlertStateData& data, float deltaTime) const override;
};

struct ChaseStateData {
    Ref<Unit> target{};
};

/// Runs at the target until it is in reach and in sight.
class ChaseState final : public FsmState<Unit, ChaseStateData> {
public:
    constexpr ChaseState() : FsmState(Utils::GameConstants::UnitStates::CHASE, false) {}

private:
    void OnEnter(Unit& unit, ChaseStateData& data) const override;
    void OnUpdate(Unit& unit, ChaseStateData& data, float deltaTime) const override;
    void OnExit(Unit& unit, ChaseStateData& data) const override;
};

struct PreAttackStateData {
    Ref<Unit> target{};
    /// At 0 or less the state picks the wait itself.
    float timer = 0;
};

/// Waits in reach for the next attack to be ready.
class PreAttackState final : public FsmState<Unit, PreAttackStateData> {
public:
    constexpr PreAttackState() : FsmState("PRE_ATTACK", false) {}

private:
    void OnEnter(Unit& unit, PreAttackStateData& data) const override;
    void OnUpdate(Unit& unit, PreAttackStateData& data, float deltaTime) const override;
};

struct AttackStateData {
    Ref<Unit> target{};
};

/// Stands and plays one combo.
class AttackState final : public FsmState<Unit, AttackStateData> {
public:
    constexpr AttackState() : FsmState(Utils::GameConstants::UnitStates::ATTACK, false) {}

private:
    void OnEnter(Unit& unit, AttackStateData& data) const override;
    void OnUpdate(Unit& unit, AttackStateData& data, float deltaTime) const override;
};

} // namespace Vardello::States::StateVariants
