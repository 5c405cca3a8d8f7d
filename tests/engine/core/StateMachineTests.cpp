#include "engine/core/StateMachine.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

using namespace Engine;

/// Writes its hooks to a shared log, and runs an action from the hook it is told to.
class LoggedState final : public State {
public:
    LoggedState(std::string name, std::string& log) : name(std::move(name)), log(log) {}

    std::function<void()> onEnter, onExit, onUpdate;

private:
    void OnEnter() override { Note("+", onEnter); }
    void OnExit() override { Note("-", onExit); }
    void OnUpdate() override { Note("~", onUpdate); }

    void Note(const char* hook, std::function<void()>& action)
    {
        log += hook + name;
        if (action)
            std::exchange(action, nullptr)();
    }

    std::string name;
    std::string& log;
};

class StateMachineTest : public ::testing::Test {
protected:
    std::string log;
    StateMachine machine;
    LoggedState a{"a", log}, b{"b", log}, c{"c", log};
};

TEST_F(StateMachineTest, ChangeExitsThenEntersEvenTheSameState)
{
    machine.Update();
    EXPECT_EQ(machine.Current(), nullptr);
    machine.Change(a);
    machine.Change(a);
    machine.Update();
    machine.Change(b);
    machine.Leave();
    machine.Update();
    EXPECT_EQ(log, "+a-a+a~a-a+b-b");
    EXPECT_EQ(machine.Current(), nullptr);
}

TEST_F(StateMachineTest, AStateMayChangeTheStateFromItsOwnHooks)
{
    a.onEnter = [&] { machine.Change(b); };
    b.onUpdate = [&] { machine.Change(c); };
    machine.Change(a);
    EXPECT_EQ(machine.Current(), &b) << "a change from inside enter wins";
    machine.Update();
    EXPECT_EQ(machine.Current(), &c);

    // A change asked for by an exit runs in full, and the change under way then goes on.
    c.onExit = [&] { machine.Change(b); };
    machine.Change(a);
    EXPECT_EQ(machine.Current(), &a);
    EXPECT_EQ(log, "+a-a+b~b-b+c"
                   "-c+b-b+a");
}

} // namespace
