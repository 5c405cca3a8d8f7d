/*
 * Sells energy at a price computed from the number of purchases so far, held in a plain field.
 * TryPurchase repeats the checks of CanPurchase before anything is spent.
 */
#include "economy/buildings/VendingMachine.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"

namespace Vardello {

Cost VendingMachine::GetCurrentPrice() const
{
    return Cost::GrowingGold(static_cast<float>(basePrice), priceGrowth, purchaseCount);
}

bool VendingMachine::CanPurchase(const PlayerController* player) const
{
    return player && player->wallet && player->wallet->CanSpend(GetCurrentPrice()) && !player->IsEnergyFull();
}

bool VendingMachine::TryPurchase(PlayerController* player)
{
    if (!CanPurchase(player))
        return false;
    // Paid before the count rises, or the buyer would be charged the next price instead of the one
    // checked.
    player->wallet->Spend(GetCurrentPrice());
    player->AddEnergy(static_cast<float>(energyRestoreAmount));
    ++purchaseCount;
    return true;
}

void VendingMachine::OpenUI()
{
    OpenWindowFor(*this, "[VendingMachine] UI instance not found. "
                         "Add VendingMachineUI to scene and register via SimWindowsController.");
}

} // namespace Vardello
