/*
 * Sells levels one at a time: NextCost prices the level after the current one, and TryUpgrade
 * takes that price from the wallet, raises the level and then tells the listeners.
 */
#include "economy/upgrades/Upgradable.h"

#include "economy/wallet/CurrenciesModel.h"

namespace Vardello {

// A negative start level becomes 0. It is not compared with the maximum: a start at 5 with a
// maximum of 3 simply counts as maxed.
Upgradable::Upgradable(CostFunction cost, ValueFunction compute, int startLevel, int maxLevel)
    : maxLevel(maxLevel), cost(std::move(cost)), compute(std::move(compute)), level(std::max(0, startLevel))
{
}

std::shared_ptr<Upgradable> Upgradable::Create(CostFunction cost, ValueFunction compute, int startLevel, int maxLevel)
{
    return std::make_shared<Upgradable>(std::move(cost), std::move(compute), startLevel, maxLevel);
}

std::optional<Cost> Upgradable::NextCost() const
{
    if (IsMaxed() || !cost)
        return std::nullopt;
    return cost(Level() + 1);
}

bool Upgradable::CanUpgrade(const CurrenciesModel* wallet) const
{
    const std::optional<Cost> price = NextCost();
    return wallet && price && wallet->CanSpend(*price);
}

bool Upgradable::TryUpgrade(CurrenciesModel* wallet)
{
    // CanUpgrade comes first because it proves that the wallet is not null and that NextCost holds
    // a value.
    if (!CanUpgrade(wallet) || !wallet->Spend(*NextCost()))
        return false;
    SetLevel(Level() + 1);
    OnLevelChanged.Raise(*this);
    return true;
}

} // namespace Vardello
