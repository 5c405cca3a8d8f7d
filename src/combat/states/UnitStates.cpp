/*
 * Looks a state up by exact name among AllStates, so a state left out of that array cannot be
 * found.
 */
#include "combat/states/UnitStates.h"

namespace Vardello::States::UnitStates {

const IFsmStateBase<Unit>* TryGetState(std::string_view name)
{
    for (const IFsmStateBase<Unit>* state : AllStates)
        if (state->Name() == name)
            return state;
    Log::Error("State with name {} not exist", name);
    return nullptr;
}

} // namespace Vardello::States::UnitStates
