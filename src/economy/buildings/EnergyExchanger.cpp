/*
 * Sells a fixed amount of energy at a price derived from a saved purchase count. Reading the price
 * may first reset that count when the period has run out, so even CanPurchase can change saved
 * state. The savables are made in OnCreate and must exist before any price is asked for.
 */
#include "economy/buildings/EnergyExchanger.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/services/TimeService.h"

namespace Vardello {

using namespace Balance::EnergyExchange;

int Balance::EnergyExchange::GetPrice(int purchaseCount)
{
    return TruncateToInt(Cost::GrowingGold(BasePrice, PriceGrowth, purchaseCount).Get(CurrencyNames::GOLD));
}

void EnergyExchanger::OnCreate()
{
    // The base sets up the trigger; without this call the building would not notice the player.
    ABuilding::OnCreate();
    purchaseCount.emplace("exchanger.purchaseCount", 0);
    lastRefreshTime.emplace("exchanger.lastRefreshTime", TimeService::Now());
}

int EnergyExchanger::GetCurrentPrice()
{
    TryRefreshPeriod();
    return GetPrice(PurchaseCount());
}

Cost EnergyExchanger::GetEnergyCost() const
{
    return Cost::Single("energy", EnergyBuyAmount);
}

bool EnergyExchanger::CanPurchase(const PlayerController* player)
{
    return player && player->wallet && player->wallet->CanSpend(GetPriceCost()) && !player->IsEnergyFull();
}

bool EnergyExchanger::TryPurchase(PlayerController* player)
{
    if (!CanPurchase(player))
        return false;
    // The payment must come before the count is raised, since the price is worked out from the
    // count.
    player->wallet->Spend(GetPriceCost());
    player->AddEnergy(EnergyBuyAmount);
    purchaseCount->SetValue(PurchaseCount() + 1);
    return true;
}

Interaction::InteractionType EnergyExchanger::InteractionType() const
{
    return Interaction::InteractionType::EnergyExchangerInteraction;
}

void EnergyExchanger::TryRefreshPeriod()
{
    // A default time stamp never expires. Otherwise the new period starts when the expiry is
    // noticed, not when it fell due: stamped at 08:00 and next checked at 23:00, it then runs
    // until 11:00.
    const GameTime since = lastRefreshTime->Value();
    if (since == GameTime() || !TimeService::InPast(since.Add(TimeSpan::FromHours(ResetPeriodHours))))
        return;
    purchaseCount->SetValue(0);
    lastRefreshTime->SetValue(TimeService::Now());
}

int EnergyExchanger::PurchaseCount() const
{
    // Whatever the save says: a negative count would make energy free, and the price is out of reach long before this.
    constexpr int MaxCount = 1000;
    // A saved -3 counts as 0 and 5000 as 1000. TryPurchase adds to this clamped figure, so a
    // purchase also replaces a bad saved value.
    return Clamp(purchaseCount->Value(), 0, MaxCount);
}

} // namespace Vardello
