/*
 * Defines the factories of the two location choices: each call makes a new shared instance and
 * wraps it in the engine's location property.
 */
#include "legacy/melee/scripting/LocationChoices.h"

namespace Melee::Scripting {

Engine::Scripting::PropertyGetLocation GetLocationMeleeSelfToTarget::Create()
{
    return Engine::Scripting::PropertyGetLocation(std::make_shared<GetLocationMeleeSelfToTarget>());
}

Engine::Scripting::PropertyGetLocation GetLocationMeleeTargetToSelf::Create()
{
    return Engine::Scripting::PropertyGetLocation(std::make_shared<GetLocationMeleeTargetToSelf>());
}

} // namespace Melee::Scripting
