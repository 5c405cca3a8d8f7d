#pragma once

#include "economy/buildings/ABuilding.h"
#include "economy/wallet/Cost.h"

namespace Vardello {

/// Sells energy drinks for gold. The price rises with each one, and starts low again in every run.
class VendingMachine final : public ABuilding {
public:
    int energyRestoreAmount = 10;
    int basePrice = 5;
    float priceGrowth = 1.15f;
    int purchaseCount = 0;

    Cost GetCurrentPrice() const;
    /// The player has the gold, and energy below the cap.
    bool CanPurchase(const PlayerController* player) const;
    bool TryPurchase(PlayerController* player);

    void OpenUI() override;
    void CloseUI() override { CloseWindowOf(*this); }
};

} // namespace Vardello
