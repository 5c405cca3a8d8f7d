#pragma once

#include "economy/buildings/ABuilding.h"
#include "economy/upgrades/Upgradable.h"

namespace Vardello {

/// The player's home, with four upgrades without a highest level. Only its window reads their values.
class House final : public ABuilding {
public:
    static constexpr int UpgradableCount = 4;

    /// Those left unset are made at creation.
    std::shared_ptr<Upgradable> energyRegen;
    std::shared_ptr<Upgradable> energyCapacity;
    std::shared_ptr<Upgradable> stationRecoveryMultiplier;
    std::shared_ptr<Upgradable> bedHealAmount;

    /// In the order above; null for any other index.
    std::shared_ptr<Upgradable> GetUpgradable(int index) const;

    void OpenUI() override;
    void CloseUI() override { CloseWindowOf(*this); }

private:
    void OnCreate() override;
};

} // namespace Vardello
