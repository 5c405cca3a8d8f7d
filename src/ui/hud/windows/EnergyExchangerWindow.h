/*
 * Ties the building window base to an energy exchanger: the button buys through TryPurchase, and
 * the inherited update calls Refresh.
 */
#pragma once

#include "economy/buildings/EnergyExchanger.h"
#include "engine/ui/Text.h"
#include "ui/screens/buildings/BuildingWindow.h"

namespace Vardello::UI {

/// Where gold buys energy.
class EnergyExchangerWindow final : public BuildingWindow<EnergyExchangerWindow, EnergyExchanger> {
public:
    Ref<Text> priceText;
    Ref<Text> energyText;
    Ref<Button> exchangeButton;
    CostFormatting priceCostFormat;
    CostFormatting energyCostFormat;

private:
    // The subscription lasts only while the window is open, so each opening wires the button anew.
    void OnOpen() override { OnClick(*exchangeButton, &EnergyExchanger::TryPurchase, EnergyPurchaseRefusal); }
    void Refresh(EnergyExchanger& exchanger, const PlayerController* player) override;
};

} // namespace Vardello::UI
