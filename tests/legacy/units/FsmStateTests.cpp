/*
 * Drives the state machine with a toy unit and a state that notes each enter, update and exit in
 * the unit's own list, together with the number in its data, so the tests can compare whole
 * sequences. One state object serves several units and keeps a separate data entry for each, which
 * DataOf reads and UnitCount counts. Changes are made through the unit, either politely with
 * ChangeState or with ForceChangeState.
 */
#include "legacy/units/states/StateMachineExtensions.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Testing {
namespace {

using namespace Content::Scripts::States;

struct Walker : Engine::Tracked, IStateMachine<Walker> {
    // Kept on the unit and not on the state, so the calls of several states land in one list in
    // the order in which they happened.
    std::vector<std::string> calls;
};

struct Steps {
    int value = 0;
    bool leaveOnUpdate = false;
};

/// Writes down what it is asked to do, with the data it was handed.
class RecordingState final : public FsmState<Walker, Steps> {
public:
    // Without a next state, an update just notes itself, even when the data asks to leave.
    RecordingState(std::string name, bool selfExitOnly, FsmState<Walker, Steps>* next = nullptr)
        : FsmState(std::move(name), selfExitOnly), next(next)
    {
    }

private:
    void Note(Walker& unit, const char* what, const Steps& data)
    {
        unit.calls.push_back(Name() + " " + what + " " + std::to_string(data.value));
    }
    void OnEnter(Walker& unit, Steps& data) override { Note(unit, "enter", data); }
    void OnExit(Walker& unit, Steps& data) override { Note(unit, "exit", data); }
    void OnUpdate(Walker& unit, Steps& data, float) override
    {
        Note(unit, "update", data);
        if (data.leaveOnUpdate && next) {
            // Leaving erases this unit's entry while the update still reads its data.
            unit.ForceChangeState(*next, std::make_shared<Steps>());
            // By now the change has dropped the entry, so whoever calls the update must still hold
            // the data, or this would write to freed memory. Exit was noted earlier and shows the
            // old value.
            data.value = 99;
        }
    }

    // Not owned: the state it points to has to outlive this one.
    FsmState<Walker, Steps>* next;
};

std::shared_ptr<Steps> With(int value, bool leaveOnUpdate = false)
{
    return std::make_shared<Steps>(Steps{value, leaveOnUpdate});
}

TEST(FsmStateTest, AChangeIsDroppedWhileASelfExitOnlyStateIsCurrentButAForceAlwaysWins)
{
    RecordingState reaction("Reaction", true);
    RecordingState stun("Stun", false);
    RecordingState death("Enemy Death", true);
    Walker unit;

    unit.ForceChangeState(reaction, With(1));
    // The refused change leaves no trace: stun gets no entry, and the 2 turns up nowhere in the
    // calls below.
    unit.ChangeState(stun, With(2));
    EXPECT_EQ(unit.CurrentState(), &reaction);
    EXPECT_EQ(stun.DataOf(unit), nullptr);

    // Force passes over the flag of the state being left, but that state still gets its exit, with
    // its own data, before the new one is entered.
    unit.ForceChangeState(death, With(3));
    EXPECT_THAT(unit.calls, testing::ElementsAre("Reaction enter 1", "Reaction exit 1", "Enemy Death enter 3"));
    EXPECT_EQ(reaction.UnitCount(), 0);
}

TEST(FsmStateTest, ChangingToTheCurrentStateExitsAndEntersWithTheNewData)
{
    RecordingState idle("Idle", false);
    Walker unit;
    unit.ChangeState(idle, With(1));
    // Holding on to the first data keeps its address from being reused, so the comparison at the
    // end can really tell old from new.
    const auto first = idle.DataOf(unit);

    unit.ChangeState(idle, With(2));

    EXPECT_THAT(unit.calls, testing::ElementsAre("Idle enter 1", "Idle exit 1", "Idle enter 2"));
    EXPECT_EQ(idle.DataOf(unit)->value, 2);
    EXPECT_NE(idle.DataOf(unit), first);
}

TEST(FsmStateTest, UnitsInOneStateKeepTheirOwnDataAndLeaveAlone)
{
    RecordingState combat("Combat", false);
    RecordingState idle("Idle", false);
    Walker first, second;
    first.ChangeState(combat, With(1));
    second.ChangeState(combat, With(2));

    first.ChangeState(idle, With(3));

    EXPECT_EQ(combat.DataOf(first), nullptr);
    ASSERT_NE(combat.DataOf(second), nullptr);
    EXPECT_EQ(combat.DataOf(second)->value, 2);
    // A unit without an entry is neither updated nor exited.
    combat.Update(first, 0.1f);
    combat.Exit(first);
    EXPECT_THAT(first.calls, testing::ElementsAre("Combat enter 1", "Combat exit 1", "Idle enter 3"));
}

TEST(FsmStateTest, AnUpdateThatLeavesItsStateStillHoldsItsData)
{
    RecordingState idle("Idle", false);
    RecordingState spawn("Spawn", true, &idle);
    Walker unit;
    unit.ForceChangeState(spawn, With(5, true));
    // A weak pointer watches the data without keeping it alive. A shared one would hide an early
    // release and could never expire.
    const std::weak_ptr<Steps> data = spawn.DataOf(unit);

    unit.UpdateCurrentState(0.1f);

    EXPECT_EQ(unit.CurrentState(), &idle);
    EXPECT_TRUE(data.expired());
    // The update notes 5, the change made inside it notes the exit with 5, and idle is entered
    // with the default 0. The 99 is written after the last note.
    EXPECT_THAT(unit.calls, testing::ElementsAre("Spawn enter 5", "Spawn update 5", "Spawn exit 5", "Idle enter 0"));
}

TEST(FsmStateTest, AUnitThatIsGoneLeavesNoEntryBehind)
{
    RecordingState idle("Idle", false);
    Walker stays;
    {
        Walker gone;
        // The unit dies at the closing brace while still in the state, with no change out of it.
        gone.ChangeState(idle, With(1));
    }
    stays.ChangeState(idle, With(2));
    // Read after another unit has entered, so it shows that the dead unit's entry is gone by then,
    // not at which moment it went.
    EXPECT_EQ(idle.UnitCount(), 1);
}

TEST(FsmStateTest, StateIsComparesNamesAndAMissingStateHasNone)
{
    RecordingState idle("Idle", false);
    RecordingState otherIdle("Idle", false);
    RecordingState nameless("", false);
    Walker unit;

    // A unit that has entered no state and a null state count as equal. Once the unit is in idle,
    // the same null no longer matches.
    EXPECT_TRUE(StateMachineExtensions::StateIs(unit, static_cast<const IFsmStateBase<Walker>*>(nullptr)));
    EXPECT_TRUE(StateMachineExtensions::StateIs(unit, nameless));
    EXPECT_FALSE(StateMachineExtensions::StateIs(unit, idle));

    unit.ChangeState(idle, With(1));
    EXPECT_TRUE(StateMachineExtensions::StateIs(unit, otherIdle));
    EXPECT_FALSE(StateMachineExtensions::StateIs(unit, static_cast<const IFsmStateBase<Walker>*>(nullptr)));
}

} // namespace
} // namespace Testing
