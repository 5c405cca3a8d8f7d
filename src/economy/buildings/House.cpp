/*
 * Creates the house's four upgrades with their price and value formulas, and hands them out by
 * index. Upgrades already set before creation keep their own formulas.
 */
#include "economy/buildings/House.h"

#include <array>

namespace Vardello {

namespace {

void EnsureUpgradable(std::shared_ptr<Upgradable>& upgradable, int goldPerLevel, Upgradable::ValueFunction value)
{
    // The price rises in a straight line: at 50 gold per level, level 3 costs 150.
    const auto price = [goldPerLevel](int level) { return Cost::Gold(goldPerLevel * level); };
    if (!upgradable)
        upgradable = Upgradable::Create(price, std::move(value));
}

} // namespace

void House::OnCreate()
{
    ABuilding::OnCreate();
    EnsureUpgradable(energyRegen, 50, [](int level) { return 2.f * level + 6; });
    EnsureUpgradable(energyCapacity, 80, [](int level) { return 20.f * level + 100; });
    // Falls by 0.05 a level until level 15, where it meets the floor of 0.25 and stays.
    EnsureUpgradable(stationRecoveryMultiplier, 120, [](int level) { return std::max(0.25f, 1 - 0.05f * level); });
    EnsureUpgradable(bedHealAmount, 70, [](int level) { return 5.f * level + 10; });
}

std::shared_ptr<Upgradable> House::GetUpgradable(int index) const
{
    // The order is what callers index by, and the array's size must match UpgradableCount.
    const std::array all{energyRegen, energyCapacity, stationRecoveryMultiplier, bedHealAmount};
    return index >= 0 && index < UpgradableCount ? all[index] : nullptr;
}

void House::OpenUI()
{
    // Calls OpenFor even when the window is already open, unlike OpenWindowFor.
    if (auto* window = Service<IBuildingWindow<House>>::Get())
        window->OpenFor(*this);
    else
        Log::Warning("[House] HouseUI not found or not registered; ensure HouseUIBuilder built and registered.");
}

} // namespace Vardello
