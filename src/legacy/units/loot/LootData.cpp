#include "legacy/units/loot/LootData.h"

#include "foundation/services/LegacyService.h"
#include "legacy/models/simple/CurrenciesModel.h"

namespace Content::Scripts::Loot {

using DataModels::CurrenciesModel;

void CurrencyLootData::Collect()
{
    if (const CurrenciesModel* wallet = Utils::Service<CurrenciesModel>::Get())
        if (const auto currency = wallet->TryGet(RewardKey()))
            currency->AddCurrency(Quantity(), true);
}

std::shared_ptr<BaseLootData> MakeLootData(const std::string& rewardKey, double quantity)
{
    const CurrenciesModel* wallet = Utils::Service<CurrenciesModel>::Get();
    if (wallet && wallet->TryGet(rewardKey))
        return std::make_shared<CurrencyLootData>(rewardKey, quantity);
    return nullptr;
}

} // namespace Content::Scripts::Loot
