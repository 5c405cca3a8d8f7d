/*
 * Keeps a list of the combo executors of player units, following the unit cache's register and
 * unregister events.
 */
#include "combat/feedback/SwishVfxSystem.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"

namespace Vardello::Systems {

SwishVfxSystem* SwishVfxSystem::Instance()
{
    return Service<SwishVfxSystem>::Get();
}

void SwishVfxSystem::OnCreate()
{
    Service<SwishVfxSystem>::Set(this);
    UnitCache& units = UnitCache::Instance();
    units.OnRegister.Subscribe(*this, &SwishVfxSystem::Hook);
    units.OnUnregister.Subscribe(*this, &SwishVfxSystem::Unhook);
    // Units that registered before this system existed raise no further event, so they are hooked
    // here.
    for (const Unit* unit : units.Values())
        if (unit)
            Hook(*unit);
}

void SwishVfxSystem::Hook(const Unit& unit)
{
    if (!unit.comboExecutor || !IsPlayer(&unit))
        return;
    // Removing the executor first keeps it in the list once, even if the unit is hooked twice.
    Unhook(unit);
    hookedExecutors.push_back(unit.comboExecutor);
}

void SwishVfxSystem::Unhook(const Unit& unit)
{
    std::erase(hookedExecutors, unit.comboExecutor.Get());
}

} // namespace Vardello::Systems
