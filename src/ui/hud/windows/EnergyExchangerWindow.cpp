/*
 * Redraws both costs and the button from the exchanger on each update, so the button greys as soon
 * as CanPurchase refuses.
 */
#include "ui/hud/windows/EnergyExchangerWindow.h"

namespace Vardello::UI {

void EnergyExchangerWindow::Refresh(EnergyExchanger& exchanger, const PlayerController* player)
{
    priceText->SetText(exchanger.GetPriceCost().ToFormattedString(priceCostFormat));
    energyText->SetText(exchanger.GetEnergyCost().ToFormattedString(energyCostFormat));
    exchangeButton->SetInteractable(exchanger.CanPurchase(player));
}

} // namespace Vardello::UI
