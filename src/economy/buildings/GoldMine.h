#pragma once

#include "economy/buildings/ABuilding.h"
#include "economy/wallet/Cost.h"

namespace Vardello {

/// Fills with gold while the game runs, up to its capacity. Nothing of it is saved. Its income and its capacity are
/// two tracks alike: each level raises the figure by half its base value, and costs more gold than the last.
class GoldMine final : public ABuilding {
public:
    int incomeLevel = 1;
    float incomeBaseCost = 20;
    float incomeGrowth = 1.25f;
    float baseIncomePerMinute = 10;
    int capacityLevel = 1;
    float capacityBaseCost = 20;
    float capacityGrowth = 1.25f;
    float baseMaxCapacity = 40;
    float currentGold = 0;
    /// The game time of the last accrual; taken when the mine first runs.
    float lastUpdateTime = 0;

    /// Gold a minute at the income level.
    float GetIncomePerMinute() const;
    /// The most gold that it holds, at the capacity level.
    float GetMaxCapacity() const;
    Cost GetIncomeUpgradeCost() const;
    Cost GetCapacityUpgradeCost() const;

    /// Moves the whole coins to the wallet, and discards the fraction. False when there is no whole coin.
    bool TryCollect(PlayerController* player);
    /// Buy the next level with the player's gold. The mine itself knows no highest level.
    bool TryUpgradeIncome(PlayerController* player);
    bool TryUpgradeCapacity(PlayerController* player);

    void OpenUI() override;
    void CloseUI() override { CloseWindowOf(*this); }

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Vardello
