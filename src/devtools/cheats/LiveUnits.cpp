/*
 * Answers questions about the fight by filtering the unit cache and the player's executor anew on
 * each call.
 */
#include "devtools/cheats/LiveUnits.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/PlayerController.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"

namespace Vardello::Cheats {

std::vector<Unit*> LivingUnits()
{
    std::vector<Unit*> units;
    // Entries can be null, so that is checked before IsAlive.
    for (Unit* unit : UnitCache::Instance().Values())
        if (unit && unit->IsAlive())
            units.push_back(unit);
    return units;
}

std::vector<Unit*> LivingEnemies()
{
    std::vector<Unit*> units = LivingUnits();
    std::erase_if(units, IsPlayer);
    return units;
}

ComboExecutor* RunningPlayerExecutor()
{
    const PlayerController* player = Service<PlayerController>::Get();
    ComboExecutor* executor = player ? player->comboExecutor.Get() : nullptr;
    // An executor counts only if it is active and also has a current combo.
    return executor && executor->IsActive() && executor->CurrentCombo() ? executor : nullptr;
}

} // namespace Vardello::Cheats
