#pragma once

#include "legacy/units/states/FsmState.h"

#include <memory>

namespace Content::Scripts::States {

/// A unit that runs one state of a shared set at a time. TUnit derives from IStateMachine<TUnit>.
template <class TUnit>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// None until the first change.
    IFsmStateBase<TUnit>* CurrentState() const { return currentState; }

    /// Dropped while a self-exit-only state is current; otherwise the same as ForceChangeState.
    template <class TData>
    void ChangeState(FsmState<TUnit, TData>& newState, std::shared_ptr<TData> data)
    {
        if (currentState && currentState->SelfExitOnly())
            return;
        ForceChangeState(newState, std::move(data));
    }

    /// Exits the current state, if any, and enters the new one with the data; changing to the current state exits
    /// and re-enters it.
    template <class TData>
    void ForceChangeState(FsmState<TUnit, TData>& newState, std::shared_ptr<TData> data)
    {
        auto& self = static_cast<TUnit&>(*this);
        if (currentState)
            currentState->Exit(self);
        currentState = &newState;
        newState.Enter(self, std::move(data));
    }

    /// Runs the current state's update, when there is one.
    void UpdateCurrentState(float deltaTime)
    {
        if (currentState)
            currentState->Update(static_cast<TUnit&>(*this), deltaTime);
    }

private:
    // States are process-wide objects that outlive every unit.
    IFsmStateBase<TUnit>* currentState = nullptr;
};

} // namespace Content::Scripts::States
