#pragma once

#include "combat/states/DeathStates.h"
#include "combat/states/FightStates.h"
#include "combat/states/PatrolStates.h"
#include "combat/states/ReactionStates.h"

#include <array>

/// The one shared object of each state: `unit.ChangeState(UnitStates::Chase, {.target = player})`.
namespace Vardello::States::UnitStates {

inline constexpr StateVariants::PatrolIdleState PatrolIdle;
inline constexpr StateVariants::PatrolMoveState PatrolMove;
inline constexpr StateVariants::AlertState Alert;
inline constexpr StateVariants::ChaseState Chase;
inline constexpr StateVariants::PreAttackState PreAttack;
inline constexpr StateVariants::ReturnToSpawnerState ReturnToSpawner;
inline constexpr StateVariants::AttackState Attack;
inline constexpr StateVariants::KnockbackState Knockback;
inline constexpr StateVariants::EnemyDeathState EnemyDeath;
inline constexpr StateVariants::PlayerDeathState PlayerDeath;
inline constexpr StateVariants::ReviewState Review;
inline constexpr StateVariants::KnockdownState Knockdown;
inline constexpr StateVariants::NodeDeathState NodeDeath;
inline constexpr StateVariants::NodeReviveState NodeRevive;

inline constexpr std::array<const IFsmStateBase<Unit>*, 14> AllStates{
    &PatrolIdle, &PatrolMove, &Alert,       &Chase,  &PreAttack, &ReturnToSpawner, &Attack,
    &Knockback,  &EnemyDeath, &PlayerDeath, &Review, &Knockdown, &NodeDeath,       &NodeRevive};

/// The state of that name; null, with an error logged, when there is none.
const IFsmStateBase<Unit>* TryGetState(std::string_view name);

/// The same as a state that can be entered; also null when its record is not a TData.
template <class TData>
const FsmState<Unit, TData>* TryGetState(std::string_view name)
{
    return dynamic_cast<const FsmState<Unit, TData>*>(TryGetState(name));
}

} // namespace Vardello::States::UnitStates
