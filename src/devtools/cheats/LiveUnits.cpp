#include "devtools/cheats/LiveUnits.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/PlayerController.h"
#include "combat/units/UnitCache.h"

namespace Vardello::Cheats {

bool IsPlayer(const Unit& unit)
{
    return dynamic_cast<const PlayerController*>(&unit) != nullptr;
}

std::vector<Unit*> LivingUnits()
{
    std::vector<Unit*> units;
    for (Unit* unit : UnitCache::Instance().Values())
        if (unit && unit->IsAlive())
            units.push_back(unit);
    return units;
}

std::vector<Unit*> LivingEnemies()
{
    std::vector<Unit*> units = LivingUnits();
    std::erase_if(units, [](const Unit* unit) { return IsPlayer(*unit); });
    return units;
}

ComboExecutor* RunningPlayerExecutor()
{
    const PlayerController* player = Service<PlayerController>::Get();
    ComboExecutor* executor = player ? player->comboExecutor.Get() : nullptr;
    return executor && executor->IsActive() && executor->CurrentCombo() ? executor : nullptr;
}

} // namespace Vardello::Cheats
