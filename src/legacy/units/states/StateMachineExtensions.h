#pragma once

#include "legacy/units/states/IStateMachine.h"
#include "legacy/units/states/UnitStates.h"

#include <memory>
#include <string>
#include <string_view>

namespace Content::Scripts::States::StateMachineExtensions {

/// The name of a state; a missing state, like a state with an empty name, has none.
template <class TUnit>
std::string_view NameOf(const IFsmStateBase<TUnit>* state)
{
    return state ? std::string_view(state->Name()) : std::string_view();
}

/// Whether the machine's current state has the name of the given one; a missing state has no name, which equals only
/// another missing name.
template <class TUnit>
bool StateIs(const IStateMachine<TUnit>& stateMachine, const IFsmStateBase<TUnit>* state)
{
    return NameOf(stateMachine.CurrentState()) == NameOf(state);
}

template <class TUnit>
bool StateIs(const IStateMachine<TUnit>& stateMachine, const IFsmStateBase<TUnit>& state)
{
    return StateIs(stateMachine, &state);
}

/// Changes to the state of the name, or forces it; false, and nothing changed, for an unknown name.
template <class TUnit, class TData>
bool TryEnterStateNamed(IStateMachine<TUnit>& stateMachine, const std::string& name, std::shared_ptr<TData> data,
                        bool force)
{
    FsmState<TUnit, TData>* state = nullptr;
    if (!UnitStates::TryGetState(name, state))
        return false;
    if (force)
        stateMachine.ForceChangeState(*state, std::move(data));
    else
        stateMachine.ChangeState(*state, std::move(data));
    return true;
}

/// Changes to the state of the name, dropped while a self-exit-only state is current; false for an unknown name.
template <class TUnit, class TData>
bool TryEnterState(IStateMachine<TUnit>& stateMachine, const std::string& name, std::shared_ptr<TData> data)
{
    return TryEnterStateNamed(stateMachine, name, std::move(data), false);
}

/// Forces the state of the name; false for an unknown name.
template <class TUnit, class TData>
bool TryForceEnterState(IStateMachine<TUnit>& stateMachine, const std::string& name, std::shared_ptr<TData> data)
{
    return TryEnterStateNamed(stateMachine, name, std::move(data), true);
}

} // namespace Content::Scripts::States::StateMachineExtensions
