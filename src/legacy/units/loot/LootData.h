#pragma once

#include "legacy/models/config/ModelConfigs.h"

#include <memory>
#include <string>

namespace Content::Scripts::Loot {

using Data::Scripts::Rarity;

/// One reward that a pickup or a quest pays, and how to pay it.
class BaseLootData {
public:
    BaseLootData(std::string rewardKey, double quantity, Rarity rarity)
        : rewardKey(std::move(rewardKey)), quantity(quantity), rarity(rarity)
    {
    }
    virtual ~BaseLootData() = default;

    const std::string& RewardKey() const { return rewardKey; }
    double Quantity() const { return quantity; }
    Rarity GetRarity() const { return rarity; }

    /// Pays the reward into its model.
    virtual void Collect() = 0;

private:
    std::string rewardKey;
    double quantity;
    Rarity rarity;
};

/// An amount of one currency of the wallet; it saves at once.
class CurrencyLootData final : public BaseLootData {
public:
    CurrencyLootData(std::string rewardKey, double quantity)
        : BaseLootData(std::move(rewardKey), quantity, Rarity::Common)
    {
    }
    void Collect() override;
};

/// One new item of the key, under a fresh guid; the quantity is not used.
class ItemLootData final : public BaseLootData {
public:
    ItemLootData(std::string rewardKey, double quantity) : BaseLootData(std::move(rewardKey), quantity, Rarity::Rare) {}
    void Collect() override;
};

/// One new combo of the key, under a fresh guid and saved at once; the quantity is not used.
class ComboLootData final : public BaseLootData {
public:
    ComboLootData(std::string rewardKey, double quantity)
        : BaseLootData(std::move(rewardKey), quantity, Rarity::Uncommon)
    {
    }
    void Collect() override;
};

/// The loot of a reward key: a currency, else an item, else a combo of the configurations; none for a key that names
/// nothing the models know.
std::shared_ptr<BaseLootData> MakeLootData(const std::string& rewardKey, double quantity);

} // namespace Content::Scripts::Loot
