/*
 * Accrues gold on each update from the game time elapsed, and lets the player collect it or spend
 * wallet gold on two upgrade tracks. Both tracks share the helpers for value, cost and purchase,
 * so a change to one of these affects income and capacity alike.
 */
#include "economy/buildings/GoldMine.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"

namespace Vardello {

namespace {

float AtLevel(float baseValue, int level)
{
    // Level 1 gives the base value itself; a base of 10 gives 15 at level 2 and 20 at level 3.
    return baseValue * (1 + 0.5f * static_cast<float>(level - 1));
}

Cost NextLevelCost(float baseCost, float growth, int level)
{
    // Level 1 passes zero growth steps, so the first upgrade is priced from the unraised base.
    return Cost::GrowingGold(baseCost, growth, level - 1);
}

bool TryRaise(int& level, const Cost& cost, PlayerController* player)
{
    // The level rises only after the payment succeeds, so a refused purchase changes nothing.
    if (!player || !CurrenciesModelExtensions::TrySpend(player->wallet.get(), cost))
        return false;
    ++level;
    return true;
}

} // namespace

float GoldMine::GetIncomePerMinute() const
{
    return AtLevel(baseIncomePerMinute, incomeLevel);
}

float GoldMine::GetMaxCapacity() const
{
    return AtLevel(baseMaxCapacity, capacityLevel);
}

Cost GoldMine::GetIncomeUpgradeCost() const
{
    return NextLevelCost(incomeBaseCost, incomeGrowth, incomeLevel);
}

Cost GoldMine::GetCapacityUpgradeCost() const
{
    return NextLevelCost(capacityBaseCost, capacityGrowth, capacityLevel);
}

bool GoldMine::TryCollect(PlayerController* player)
{
    // With 12.7 stored, 12 coins are paid out and the store drops to zero. Below one coin, nothing
    // is touched and the fraction keeps growing.
    const int coins = FloorToInt(currentGold);
    if (coins <= 0 || !player || !player->wallet)
        return false;
    currentGold = 0;
    player->wallet->Add(CurrencyNames::GOLD, coins);
    return true;
}

bool GoldMine::TryUpgradeIncome(PlayerController* player)
{
    return TryRaise(incomeLevel, GetIncomeUpgradeCost(), player);
}

bool GoldMine::TryUpgradeCapacity(PlayerController* player)
{
    return TryRaise(capacityLevel, GetCapacityUpgradeCost(), player);
}

void GoldMine::OpenUI()
{
    OpenWindowFor(*this,
                  "[GoldMine] UI instance not found. Add GoldMineUI to scene and register via SimWindowsController.");
}

void GoldMine::OnStart()
{
    // Without this, the first update would pay for all the game time before the mine started.
    lastUpdateTime = Time::Now();
}

void GoldMine::OnUpdate()
{
    // The time stamp moves on even when the mine is full. At 10 gold a minute, 3 seconds add 0.5.
    const float elapsed = Time::Now() - std::exchange(lastUpdateTime, Time::Now());
    // Time spent full is not banked.
    if (currentGold < GetMaxCapacity())
        currentGold = std::min(GetMaxCapacity(), currentGold + elapsed * GetIncomePerMinute() / 60);
}

} // namespace Vardello
