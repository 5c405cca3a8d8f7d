/*
 * Holds the constructions' saved levels and the rules for raising them. Price and availability are
 * computed from the level, the balance table and the wallet, so a payment or a new level is
 * reflected without a call to refresh them. An upgrade goes through the currencies model, which
 * takes the price and the level record together. Records are set or repaired when they are
 * configured.
 */
#include "legacy/models/simple/ConstructionsModel.h"

#include "legacy/models/balance/Balance.h"
#include "legacy/models/simple/CurrenciesModel.h"

#include <algorithm>

namespace Content::Scripts::DataModels {

namespace {

using Availability = Constructions::ConstructionUpgradeAvailability;
using ConstructionTable = Balance::Balance::Constructions;

} // namespace

ConstructionModel::ConstructionModel(Engine::Lifetime lifetime, std::shared_ptr<const ConstructionEntry> entry,
                                     std::shared_ptr<ConstructionData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      level(lifetime, [this] { return Data().Level->Value(); }),
      upgradePrice(lifetime, [this] { return ConstructionTable::GetUpgradePrice(Key(), Level()); }),
      upgradeAvailability(lifetime, [this] {
          // The cap is tested first, so at the last level neither the price nor the wallet is
          // consulted.
          if (Level() >= MaxLevel())
              return Availability::AtMaxLvl();
          if (Utils::Service<CurrenciesModel>::Require().HasEnough(UpgradePrice()))
              return Availability::Available();
          return Availability::NotEnoughCurrency(UpgradePrice());
      })
{
}

std::int32_t ConstructionModel::InitialLevel() const
{
    return ConstructionTable::GetInitialLevel(Key());
}

std::int32_t ConstructionModel::MaxLevel() const
{
    return ConstructionTable::GetMaxLevel(Key());
}

bool ConstructionModel::TryUpgrade()
{
    Engine::Log::Info("model " + Key() + " on upgrade construction");
    if (Level() >= MaxLevel() || UpgradeAvailability().Type != Availability::AvailabilityType::Available)
        return false;
    // The level is not raised here: its record goes along with the price, so that payment and
    // raise are one operation of the wallet.
    Utils::Service<CurrenciesModel>::Require().PayForLevel(UpgradePrice(), *Data().Level);
    return true;
}

ConstructionsModel::ConstructionsModel(Engine::Lifetime lifetime,
                                       std::shared_ptr<const Config<ConstructionEntry>> config, GameData& data)
    : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Constructions->Lookup())
{
}

void ConstructionsModel::ConfigureData(const ConstructionEntry& childEntry, ConstructionData& childData, bool created)
{
    if (created) {
        childData.Level->SetValue(ConstructionTable::GetInitialLevel(childEntry.key));
        return;
    }
    // A building never rises past its last level, so a saved level outside them is damage; the level above it would
    // not even be a number.
    const std::int32_t saved = childData.Level->Value();
    // With a last level of 5, a saved 9 becomes 5, a saved -3 becomes 0, and a saved 3 stays and
    // is not written again.
    const std::int32_t kept = std::clamp(saved, 0, ConstructionTable::GetMaxLevel(childEntry.key));
    if (kept != saved)
        childData.Level->SetValue(kept);
}

} // namespace Content::Scripts::DataModels
