/*
 * Turns a reward key into loot and pays that loot into the model that owns the key. MakeLootData
 * chooses the kind when the loot is made, while Collect looks its model up again when it pays. If
 * the model is gone by then, nothing is paid and nothing is reported.
 */
#include "legacy/units/loot/LootData.h"

#include "foundation/services/LegacyService.h"
#include "legacy/core/RecordGuids.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"

namespace Content::Scripts::Loot {

using DataModels::CombosModel;
using DataModels::CurrenciesModel;
using DataModels::ItemsModel;

namespace {

/// Whether the model is there and its configuration has an entry of the key.
template <class TModel>
bool Configures(const std::string& key)
{
    const TModel* model = Utils::Service<TModel>::Get();
    return model && model->GetConfig().TryGetConfigByKey(key);
}

} // namespace

void CurrencyLootData::Collect()
{
    // Both the wallet and the currency are checked again, since either may have changed after the
    // loot was made.
    if (const CurrenciesModel* wallet = Utils::Service<CurrenciesModel>::Get())
        if (const auto currency = wallet->TryGet(RewardKey()))
            currency->AddCurrency(Quantity(), true);
}

void ItemLootData::Collect()
{
    if (ItemsModel* items = Utils::Service<ItemsModel>::Get())
        items->CreateChild(DataModels::NewRecordGuid(), RewardKey());
}

void ComboLootData::Collect()
{
    if (CombosModel* combos = Utils::Service<CombosModel>::Get())
        combos->CreateCombo(DataModels::NewRecordGuid(), RewardKey(), true);
}

std::shared_ptr<BaseLootData> MakeLootData(const std::string& rewardKey, double quantity)
{
    const CurrenciesModel* wallet = Utils::Service<CurrenciesModel>::Get();
    // The order of the tests decides for a key known to several models: one that is both a
    // currency and an item becomes currency loot.
    if (wallet && wallet->TryGet(rewardKey))
        return std::make_shared<CurrencyLootData>(rewardKey, quantity);
    if (Configures<ItemsModel>(rewardKey))
        return std::make_shared<ItemLootData>(rewardKey, quantity);
    if (Configures<CombosModel>(rewardKey))
        return std::make_shared<ComboLootData>(rewardKey, quantity);
    // Callers must expect null; a pickup given null data glows white, flies as usual and pays
    // nothing.
    return nullptr;
}

} // namespace Content::Scripts::Loot
