/*
 * Checks how units leave the spawn, idle and move states by themselves. Each test forces units
 * into a state with its data object, sets targets or visibility by hand and runs frames until the
 * state's own update picks the next one. Having a target leads from rest into combat, seeing it
 * ends a chase, and lacking one sends the unit back to idle.
 */
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "legacy/units/UnitStatesTest.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/MoveState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using namespace States;
using namespace States::StateVariants;
using States::StateMachineExtensions::StateIs;
using Units::Unit;

// Adds to the shared unit fixture a maker of spawn data, because the length of a spawn travels in
// the data and not in the state.
class RestStatesTest : public UnitStatesTest {
protected:
    static std::shared_ptr<SpawnStateData> Spawning(float seconds)
    {
        auto data = std::make_shared<SpawnStateData>();
        data->Duration = seconds;
        return data;
    }
};

TEST_F(RestStatesTest, ASpawnPlaysOutItsDurationEvenUnseenAndTakesNoOrdinaryChange)
{
    PlainUnit& enemy = SetUpUnit("police_fatman", {0, 0, 0}, "Enemy");
    enemy.IsVisible = false;
    enemy.ForceChangeState(UnitStates::Spawn(), Spawning(0.5f));
    // Had this request been accepted, the unit would be idle at the check after 0.4 s. It has to
    // be still spawning there and idle at 0.6 s, once the 0.5 s have passed.
    enemy.ChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
    RunFor(0.4f);
    EXPECT_TRUE(StateIs(enemy, UnitStates::Spawn()));
    RunFor(0.2f);
    EXPECT_TRUE(StateIs(enemy, UnitStates::Idle()));

    enemy.ForceChangeState(UnitStates::Spawn(), Spawning(0));
    Step();
    EXPECT_TRUE(StateIs(enemy, UnitStates::Idle())) << "a spawn of no length ends on its first update";
}

TEST_F(RestStatesTest, AUnitAtRestFightsOnceItHasATargetEachInItsOwnCombatState)
{
    PlainUnit& player = SetUpUnit("player", {0, 0, 0}, "Player");
    PlainUnit& enemy = SetUpUnit("police_fatman", {0, 0, 6}, "Enemy");
    PlainUnit& dummy = SetUpUnit("training_dummy", {6, 0, 0}, "Dummy");
    // All three are forced into the same state first, so that any later difference comes from the
    // units themselves.
    for (Unit* unit : {&player, &enemy, &dummy})
        unit->ForceChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
    Step();
    EXPECT_TRUE(StateIs(player, UnitStates::Idle())) << "no target, nothing to do";

    player.Character().Combat().Targets().SetPrimary(&enemy.Object());
    enemy.Character().Combat().Targets().SetPrimary(&player.Object());
    dummy.Character().Combat().Targets().SetPrimary(&player.Object());
    Step();
    EXPECT_TRUE(StateIs(player, UnitStates::Combat()));
    EXPECT_TRUE(StateIs(enemy, UnitStates::CombatEnemy()));
    // The dummy also has the player as its target, yet it must fight in the same state as the
    // player and not in the enemy's.
    EXPECT_TRUE(StateIs(dummy, UnitStates::Combat()));
}

TEST_F(RestStatesTest, AChaserWalksToItsTargetEveryIntervalUntilItSeesItAgain)
{
    PlainUnit& player = SetUpUnit("player", {0, 0, 8}, "Player");
    PlainUnit& enemy = SetUpUnit("police_fatman", {0, 0, 0}, "Enemy");
    enemy.Character().Combat().Targets().SetPrimary(&player.Object());
    enemy.ForceChangeState(UnitStates::Move(), std::make_shared<MoveStateData>());

    // The chase must not begin within 0.7 s. By 2.2 s in all, the enemy has to be over half a unit
    // along z, toward the player at z 8, and still chasing.
    RunFor(0.7f);
    EXPECT_LT(Engine::Distance(enemy.Position(), {0, 0, 0}), 0.01f) << "the first walk waits out the interval";
    RunFor(1.5f);
    EXPECT_GT(enemy.Position().z, 0.5f);
    EXPECT_TRUE(StateIs(enemy, UnitStates::Move()));

    enemy.IsTargetVisible = true;
    Step();
    EXPECT_TRUE(StateIs(enemy, UnitStates::CombatEnemy()));
    // Sight is taken away along with the target, so that the return to idle can come only from
    // having nobody to chase.
    enemy.IsTargetVisible = false;
    enemy.Character().Combat().Targets().ClearPrimary();
    enemy.ForceChangeState(UnitStates::Move(), std::make_shared<MoveStateData>());
    Step();
    EXPECT_TRUE(StateIs(enemy, UnitStates::Idle())) << "without a target there is nobody to chase";
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
