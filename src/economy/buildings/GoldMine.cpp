#include "economy/buildings/GoldMine.h"

#include "combat/units/PlayerController.h"
#include "economy/wallet/CurrenciesModel.h"

namespace Vardello {

bool GoldMine::Track::TryUpgrade(PlayerController* player)
{
    if (!player || !TrySpend(player->wallet.get(), UpgradeCost()))
        return false;
    ++level;
    return true;
}

bool GoldMine::TryCollect(PlayerController* player)
{
    const int coins = FloorToInt(currentGold);
    if (coins <= 0 || !player || !player->wallet)
        return false;
    currentGold = 0;
    player->wallet->Add(CurrencyNames::GOLD, coins);
    return true;
}

void GoldMine::OpenUI()
{
    OpenWindowFor(*this,
                  "[GoldMine] UI instance not found. Add GoldMineUI to scene and register via SimWindowsController.");
}

void GoldMine::OnUpdate()
{
    if (currentGold < capacity.Value())
        currentGold = std::min(capacity.Value(), currentGold + Time::Delta() * income.Value() / 60);
}

} // namespace Vardello
