#pragma once

#include "economy/buildings/VendingMachine.h"
#include "engine/ui/Text.h"
#include "ui/screens/buildings/BuildingWindow.h"

namespace Vardello {

/// The window in which the player buys energy drinks.
class VendingMachineUI final : public BuildingWindow<VendingMachineUI, VendingMachine> {
public:
    Ref<Text> priceText;
    Ref<Text> energyText;
    Ref<Button> buyButton;

    /// The machine that it was last opened for, or null.
    VendingMachine* CurrentMachine() const { return CurrentBuilding(); }

private:
    void OnCreate() override;
    void OnOpen() override { OnClick(*buyButton, &VendingMachine::TryPurchase, EnergyPurchaseRefusal); }
    void Refresh(VendingMachine& machine, const PlayerController* player) override;
};

} // namespace Vardello
