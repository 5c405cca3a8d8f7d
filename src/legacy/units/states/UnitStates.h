#pragma once

#include "legacy/units/states/FsmState.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::States {

namespace StateVariants {
class IdleState;
class StunState;
class CombatState;
class CombatEnemyState;
class AttackState;
class WaitHitState;
class MoveState;
class ReactionState;
class PatrolIdleState;
class PatrolMoveState;
class InterruptTargetComboState;
class SpawnState;
class EnemyDeathState;
class EnemyReturnToSpawnerState;
class PlayerDeathState;
} // namespace StateVariants

/// The fifteen states of the older units, one shared object of each kind for the run, found by kind or by display
/// name.
class UnitStates {
public:
    using Unit = Units::Unit;
    using State = IFsmStateBase<Unit>;

    UnitStates() = delete;

    // The shared object of each kind, made with the first use of any.
    static StateVariants::IdleState& Idle();
    static StateVariants::StunState& Stun();
    static StateVariants::CombatState& Combat();
    static StateVariants::CombatEnemyState& CombatEnemy();
    static StateVariants::AttackState& Attack();
    static StateVariants::WaitHitState& WaitHit();
    static StateVariants::MoveState& Move();
    static StateVariants::ReactionState& Reaction();
    static StateVariants::PatrolIdleState& PatrolIdle();
    static StateVariants::PatrolMoveState& PatrolMove();
    static StateVariants::InterruptTargetComboState& InterruptTargetCombo();
    static StateVariants::SpawnState& Spawn();
    static StateVariants::EnemyDeathState& EnemyDeath();
    static StateVariants::EnemyReturnToSpawnerState& EnemyReturnToSpawner();
    static StateVariants::PlayerDeathState& PlayerDeath();

    /// Every state by its display name.
    static const std::map<std::string, State*>& AllStates();

    /// The state of the name, exactly as spelt; an unknown name logs "State with name {name} not exist" and gives
    /// false. A state whose data is not TData is a programming error and throws.
    template <class TData>
    static bool TryGetState(const std::string& name, FsmState<Unit, TData>*& fsmState)
    {
        fsmState = nullptr;
        State* state = Find(name);
        if (!state)
            return false;
        fsmState = dynamic_cast<FsmState<Unit, TData>*>(state);
        if (!fsmState)
            throw std::invalid_argument("State with name " + name + " takes other data");
        return true;
    }

private:
    /// Null, with the error logged, for an unknown name.
    static State* Find(const std::string& name);
};

} // namespace Content::Scripts::States
