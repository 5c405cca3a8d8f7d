#pragma once

#include "legacy/units/states/IStateMachine.h"

#include <string_view>

namespace Content::Scripts::States::StateMachineExtensions {

/// Whether the machine's current state has the name of the given one; a missing state has no name, which equals only
/// another missing name.
/// A missing state, like a state with an empty name, has no name.
template <class TUnit>
std::string_view NameOf(const IFsmStateBase<TUnit>* state)
{
    return state ? std::string_view(state->Name()) : std::string_view();
}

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

} // namespace Content::Scripts::States::StateMachineExtensions
