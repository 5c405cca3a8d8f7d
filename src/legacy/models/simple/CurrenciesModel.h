#pragma once

#include "legacy/core/GameData.h"
#include "legacy/core/Price.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"
#include "legacy/models/stats/StatContainer.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::CurrencyEntry;
using Stats::StatParameters;

/// One currency of the wallet: its saved amount and its cap, a stat seeded from the balance tables.
class CurrencyModel final : public ChildModel<CurrencyEntry, CurrencyData> {
public:
    CurrencyModel(Engine::Lifetime lifetime, std::shared_ptr<const CurrencyEntry> entry,
                  std::shared_ptr<CurrencyData> data);

    /// A tracked read of the record.
    double Amount() const { return amount.Value(); }
    double MaxAmount() const { return maxAmount.Value(); }
    /// A cap of 0, or not a number, means none.
    bool HasMaxAmount() const;
    bool IsMaxedOut() const { return HasMaxAmount() && Amount() >= MaxAmount(); }
    bool HasEnough(double price) const { return price <= Amount(); }
    /// Adds up to the cap; a negative value is refused with a log line.
    void AddCurrency(double value, bool requestSaveData);
    /// Takes away down to 0; a negative value is refused with a log line, and 0 changes and saves nothing.
    void SubtractCurrency(double value, bool requestSaveData);

    void OnInitialize() override;

    Stats::StatContainer<StatParameters> stats;

private:
    Engine::Computed<double> amount;
    Engine::Computed<double> maxAmount;
};

/// The wallet. It writes the save file itself after each change that asks for it.
class CurrenciesModel final
    : public AutoConfiguredParentModel<CurrencyModel, CurrencyEntry, CurrencyData, CurrenciesModel> {
public:
    CurrenciesModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<CurrencyEntry>> config, GameData& data);

    const std::vector<std::shared_ptr<CurrencyModel>>& All() const { return Values(); }
    /// Throws the missing-child error when the configuration has no "coin".
    CurrencyModel& Coin() const { return Get("coin"); }
    /// Whether every amount of the price is covered; a currency without a child throws the missing-child error.
    bool HasEnough(const Utils::Price& price) const;
    /// Pays the price, saving after each currency, when it is covered; otherwise nothing.
    void Waste(const Utils::Price& price);
    /// Pays the price, then raises the level by one and saves again, so that a kill between the two loses nothing paid.
    void PayForLevel(const Utils::Price& price, DataVariants::UserDataVal<std::int32_t>& level);
    /// Adds each amount to its currency, saving each; currencies without a child are skipped.
    void AddForAll(const Utils::Price& price);
    /// Adds the amount to every currency, saving each.
    void AddForAll(double amount);

    void ConfigureData(const CurrencyEntry& childEntry, CurrencyData& childData, bool created) override;
};

} // namespace Content::Scripts::DataModels
