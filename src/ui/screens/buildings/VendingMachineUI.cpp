/*
 * Shows what the vending machine charges and restores, and leaves it to the machine to say whether
 * the player can buy.
 */
#include "ui/screens/buildings/VendingMachineUI.h"

#include "economy/wallet/CurrencyNames.h"
#include "foundation/text/LocalizationUtils.h"

namespace Vardello {

void VendingMachineUI::OnCreate()
{
    BuildingWindow::OnCreate();
    // The first window to be created keeps the service; another one finds it taken and stays
    // unregistered.
    if (!Service<VendingMachineUI>::Get())
        RegisterService();
}

void VendingMachineUI::Refresh(VendingMachine& machine, const PlayerController* player)
{
    priceText->SetText(
        LocalizationUtils::Localize("VENDING_PRICE", machine.GetCurrentPrice().Get(CurrencyNames::GOLD)));
    energyText->SetText(LocalizationUtils::Localize("VENDING_ENERGY", machine.energyRestoreAmount));
    buyButton->SetInteractable(machine.CanPurchase(player));
}

} // namespace Vardello
