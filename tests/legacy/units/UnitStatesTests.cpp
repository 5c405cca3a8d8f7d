/*
 * Checks the catalogue of unit states and how a unit enters them by name. The first test holds a
 * table of each state's display name and self-exit rule against AllStates. The second sends right
 * and wrong names through the TryEnterState and TryForceEnterState helpers and watches what the
 * unit's current state does.
 */
#include "legacy/units/UnitStatesTest.h"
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
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/StunState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/states/WaitHitState.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using namespace States;
using namespace States::StateVariants;
using Units::Unit;

using RegistryTest = UnitStatesTest;

TEST_F(RegistryTest, EveryStateIsFoundByItsDisplayNameWithItsSelfExitRule)
{
    struct Row {
        const UnitStates::State& state;
        const char* name;
        bool selfExitOnly;
    };
    const Row rows[] = {
        {UnitStates::Idle(), "Idle", false},
        {UnitStates::Stun(), "Stun", false},
        {UnitStates::Combat(), "Combat", false},
        {UnitStates::CombatEnemy(), "Combat Enemy", false},
        {UnitStates::Attack(), "Attack", false},
        {UnitStates::WaitHit(), "Wait Hit", true},
        {UnitStates::Move(), "Move", false},
        {UnitStates::Reaction(), "Reaction", true},
        {UnitStates::PatrolIdle(), "Patrol Idle", false},
        {UnitStates::PatrolMove(), "Patrol Move", false},
        {UnitStates::InterruptTargetCombo(), "Interrupt Target Combo", true},
        {UnitStates::Spawn(), "Spawn", true},
        {UnitStates::EnemyDeath(), "Enemy Death", true},
        {UnitStates::EnemyReturnToSpawner(), "Enemy Return To Spawner", false},
        {UnitStates::PlayerDeath(), "Player Death", true},
    };
    // Together with the lookups below, the equal size makes the table complete: a newly added
    // state fails here until it gets a row.
    EXPECT_EQ(UnitStates::AllStates().size(), std::size(rows));
    for (const Row& row : rows) {
        EXPECT_EQ(row.state.Name(), row.name);
        EXPECT_EQ(row.state.SelfExitOnly(), row.selfExitOnly) << row.name;
        // This has to stop the test, because the at call on the next line throws for a missing
        // name.
        ASSERT_TRUE(UnitStates::AllStates().contains(row.name)) << row.name;
        // Addresses are compared: the map must hold the very object that the accessor returns, not
        // one that merely looks like it.
        EXPECT_EQ(UnitStates::AllStates().at(row.name), &row.state);
    }
    // The pointer's type names the data that the state takes, so the lookup has to find the state
    // by name and also hand it back as that type.
    FsmState<Unit, CombatEnemyStateData>* combatEnemy = nullptr;
    EXPECT_TRUE(UnitStates::TryGetState("Combat Enemy", combatEnemy));
    EXPECT_EQ(combatEnemy, &UnitStates::CombatEnemy());
}

TEST_F(RegistryTest, ANameIsSpeltExactlyAndAnUnknownOneChangesNothing)
{
    PlainUnit& unit = SetUpUnit("police_fatman", {0, 0, 0}, "Enemy");
    // One name lacks the space and the other the capitals: neither is forgiven, and each is
    // reported as an error.
    ExpectError("State with name CombatEnemy not exist");
    ExpectError("State with name combat enemy not exist");

    EXPECT_FALSE(StateMachineExtensions::TryEnterState(unit, "CombatEnemy", std::make_shared<CombatEnemyStateData>()));
    EXPECT_FALSE(
        StateMachineExtensions::TryForceEnterState(unit, "combat enemy", std::make_shared<CombatEnemyStateData>()));
    // Setup alone puts this unit into no state, and the two failed attempts leave it that way.
    EXPECT_EQ(unit.CurrentState(), nullptr);

    // Nothing enters "Wait Hit" but a name; once in, only a force leaves it.
    auto wait = std::make_shared<WaitHitStateData>();
    EXPECT_TRUE(StateMachineExtensions::TryForceEnterState(unit, "Wait Hit", wait));
    // The result says that the name was known, not that the state was entered: Wait Hit may only
    // end by itself, so the unit stays in it although the call returns true.
    EXPECT_TRUE(StateMachineExtensions::TryEnterState(unit, "Idle", std::make_shared<IdleStateData>()));
    EXPECT_TRUE(StateMachineExtensions::StateIs(unit, UnitStates::WaitHit()));
    // The refused Idle must not have replaced the data either; it is still the object passed on
    // entry.
    EXPECT_EQ(UnitStates::WaitHit().DataOf(unit), wait);
    // The state's own update may end it: with no attacker to wait for, a single step takes the
    // unit on to Combat Enemy.
    Step();
    EXPECT_TRUE(StateMachineExtensions::StateIs(unit, UnitStates::CombatEnemy())) << "nobody attacks it";
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
