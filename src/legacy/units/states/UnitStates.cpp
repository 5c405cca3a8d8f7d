/*
 * Owns the shared state objects and finds them by kind or by display name. A single registry holds
 * one object of each kind together with a name map that points at those same objects, so both ways
 * lead to the same state. The accessors, AllStates and Find all reach it through States(). Because
 * one object serves every unit, whatever belongs to a single unit has to live in the data passed
 * along with the state, not in the state.
 */
#include "legacy/units/states/UnitStates.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/EnemyDeathState.h"
#include "legacy/units/states/EnemyReturnToSpawnerState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/InterruptTargetComboState.h"
#include "legacy/units/states/MoveState.h"
#include "legacy/units/states/PatrolIdleState.h"
#include "legacy/units/states/PatrolMoveState.h"
#include "legacy/units/states/PlayerDeathState.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/StunState.h"
#include "legacy/units/states/WaitHitState.h"

namespace Content::Scripts::States {

using namespace StateVariants;

namespace {

/// One object of each kind for the run; ended with the runtime, so that a new run starts with no unit data.
struct Registry {
    IdleState idle;
    StunState stun;
    CombatState combat;
    CombatEnemyState combatEnemy;
    AttackState attack;
    // For WaitHitState, ReactionState, SpawnState and PlayerDeathState the argument is
    // selfExitOnly: with true, an ordinary change is dropped while the state is current and only a
    // forced one gets through.
    WaitHitState waitHit{true};
    MoveState move{false};
    ReactionState reaction{true};
    PatrolIdleState patrolIdle;
    PatrolMoveState patrolMove;
    InterruptTargetComboState interruptTargetCombo{true};
    SpawnState spawn{true};
    EnemyDeathState enemyDeath{true};
    EnemyReturnToSpawnerState enemyReturnToSpawner;
    PlayerDeathState playerDeath{true};
    // These pointers lead to the members above, so a copied or moved registry would still point
    // into the old one.
    std::map<std::string, UnitStates::State*> byName;

    Registry()
    {
        // A new state must be added to this list as well as to the members, or it cannot be found
        // by name. Names must differ: emplace keeps the first entry and ignores a later one with
        // the same name.
        for (UnitStates::State* state : std::initializer_list<UnitStates::State*>{
                 &idle, &stun, &combat, &combatEnemy, &attack, &waitHit, &move, &reaction, &patrolIdle, &patrolMove,
                 &interruptTargetCombo, &spawn, &enemyDeath, &enemyReturnToSpawner, &playerDeath})
            byName.emplace(state->Name(), state);
    }
};

Registry& States()
{
    return Engine::Global<Registry>();
}

} // namespace

IdleState& UnitStates::Idle()
{
    return States().idle;
}
StunState& UnitStates::Stun()
{
    return States().stun;
}
CombatState& UnitStates::Combat()
{
    return States().combat;
}
CombatEnemyState& UnitStates::CombatEnemy()
{
    return States().combatEnemy;
}
AttackState& UnitStates::Attack()
{
    return States().attack;
}
WaitHitState& UnitStates::WaitHit()
{
    return States().waitHit;
}
MoveState& UnitStates::Move()
{
    return States().move;
}
ReactionState& UnitStates::Reaction()
{
    return States().reaction;
}
PatrolIdleState& UnitStates::PatrolIdle()
{
    return States().patrolIdle;
}
PatrolMoveState& UnitStates::PatrolMove()
{
    return States().patrolMove;
}
InterruptTargetComboState& UnitStates::InterruptTargetCombo()
{
    return States().interruptTargetCombo;
}
SpawnState& UnitStates::Spawn()
{
    return States().spawn;
}
EnemyDeathState& UnitStates::EnemyDeath()
{
    return States().enemyDeath;
}
EnemyReturnToSpawnerState& UnitStates::EnemyReturnToSpawner()
{
    return States().enemyReturnToSpawner;
}
PlayerDeathState& UnitStates::PlayerDeath()
{
    return States().playerDeath;
}

// The map is ordered by name, and its pointers are good only as long as the registry lives.
const std::map<std::string, UnitStates::State*>& UnitStates::AllStates()
{
    return States().byName;
}

UnitStates::State* UnitStates::Find(const std::string& name)
{
    // The match is exact, including case: "Stun" is found, "stun" is not and ends in the logged
    // error.
    const auto found = AllStates().find(name);
    if (found != AllStates().end())
        return found->second;
    Engine::Log::Error("State with name {} not exist", name);
    return nullptr;
}

} // namespace Content::Scripts::States
