#pragma once

#include "economy/buildings/ABuilding.h"
#include "economy/wallet/Cost.h"

namespace Vardello {

/// Fills with gold while the game runs, up to its capacity. Nothing of it is saved.
class GoldMine final : public ABuilding {
public:
    /// One of the mine's two figures, which each level raises by half its base value.
    struct Track {
        float baseValue = 0;
        int level = 1;
        float baseCost = 20;
        float growth = 1.25f;

        float Value() const { return baseValue * (1 + 0.5f * static_cast<float>(level - 1)); }
        Cost UpgradeCost() const { return Cost::GrowingGold(baseCost, growth, level - 1); }
        /// Buys the next level with the player's gold. The mine itself knows no highest level.
        bool TryUpgrade(PlayerController* player);
    };

    /// Gold a minute.
    Track income{.baseValue = 10};
    Track capacity{.baseValue = 40};
    float currentGold = 0;

    /// Moves the whole coins to the wallet, and discards the fraction. False when there is no whole coin.
    bool TryCollect(PlayerController* player);

    void OpenUI() override;
    void CloseUI() override { CloseWindowOf(*this); }

private:
    void OnUpdate() override;
};

} // namespace Vardello
