#pragma once

namespace Engine {

class StateMachine;

/// One state of a StateMachine. A state knows its own owner; the machine only sequences the hooks.
class State {
public:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

protected:
    friend class StateMachine;

    /// It has become the current state; it may change the state again from here.
    virtual void OnEnter() {}
    /// It is no longer the current state.
    virtual void OnExit() {}
    /// Once per update of the machine while current; it may change the state from here.
    virtual void OnUpdate() {}
};

/// A current state and the order of changing it: the old state's exit, then the new state's enter, also when the two
/// are the same. It does not own its states, which must outlive it or be left before they go.
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine() = default;

    /// Null until the first change, and after Leave.
    State* Current() const { return current; }
    /// Exits the current state and enters the next. A change asked for by an exit runs in full before this one goes on.
    void Change(State& next);
    /// Exits the current state and leaves none.
    void Leave();
    /// Runs the current state's update.
    void Update();

private:
    State* current = nullptr;
};

} // namespace Engine
