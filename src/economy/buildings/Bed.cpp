/*
 * Checks and carries out a rest, which spends energy and heals up to the maximum. TryRest repeats
 * the check itself.
 */
#include "economy/buildings/Bed.h"

#include "combat/units/PlayerController.h"

namespace Vardello {

bool Bed::CanRest(const PlayerController* player) const
{
    return player && player->IsAlive() && player->CanSpendEnergy(energyCost) && player->Hp() < player->hpMax.Value();
}

bool Bed::TryRest(PlayerController* player) const
{
    if (!CanRest(player))
        return false;
    player->SpendEnergy(energyCost);
    // With 95 of 100 hit points, a heal of 10 ends at 100.
    player->SetHp(std::min(player->Hp() + healthRestore, player->hpMax.Value()));
    return true;
}

void Bed::OpenUI()
{
    OpenWindowFor(*this, "[Bed] UI instance not found. Add BedUI to scene and register via SimWindowsController.");
}

} // namespace Vardello
