#pragma once

#include "economy/buildings/ABuilding.h"
#include "economy/wallet/Cost.h"
#include "foundation/services/Savable.h"

namespace Vardello::Balance::EnergyExchange {

inline constexpr int EnergyBuyAmount = 15;
inline constexpr int BasePrice = 50;
inline constexpr float PriceGrowth = 1.5f;
inline constexpr int ResetPeriodHours = 12;

/// In gold, after so many purchases.
int GetPrice(int purchaseCount);

} // namespace Vardello::Balance::EnergyExchange

namespace Vardello {

/// Sells energy for gold. The price rises with each purchase, is saved, and falls back twice a day.
class EnergyExchanger final : public ABuilding {
public:
    /// These first start a new period if the old one is over.
    int GetCurrentPrice();
    Cost GetPriceCost() { return Cost::Gold(GetCurrentPrice()); }
    /// What one purchase gives, as a bundle for display.
    Cost GetEnergyCost() const;

    /// The player has the gold, and energy below the cap.
    bool CanPurchase(const PlayerController* player);
    /// Costs the full price even when less than the whole amount fits.
    bool TryPurchase(PlayerController* player);

    Interaction::InteractionType InteractionType() const override;
    void OpenUI() override { OpenWindowFor(*this, "[EnergyExchanger] UI not found"); }
    void CloseUI() override { CloseWindowOf(*this); }

private:
    void OnCreate() override;
    void OnStart() override { TryRefreshPeriod(); }

    void TryRefreshPeriod();
    int PurchaseCount() const;

    std::optional<Savable<int>> purchaseCount;
    std::optional<Savable<GameTime>> lastRefreshTime;
};

} // namespace Vardello
