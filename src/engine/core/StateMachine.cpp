#include "engine/core/StateMachine.h"

#include <utility>

namespace Engine {

void StateMachine::Change(State& next)
{
    Leave();
    current = &next;
    next.OnEnter();
}

void StateMachine::Leave()
{
    // A state detached before its exit runs cannot be exited twice, even when the exit changes the state itself.
    while (State* leaving = std::exchange(current, nullptr))
        leaving->OnExit();
}

void StateMachine::Update()
{
    if (current)
        current->OnUpdate();
}

} // namespace Engine
