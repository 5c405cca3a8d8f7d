#pragma once

#include "legacy/core/Price.h"

#include <cstdint>
#include <optional>

namespace Content::Scripts::Constructions {

/// Whether something can be raised a level now, and if the wallet stands in the way, by which price.
struct ConstructionUpgradeAvailability {
    enum class AvailabilityType : std::int32_t { NotEnoughCurrencies = 0, AtMaxLvl = 1, Available = 2 };

    AvailabilityType Type = AvailabilityType::Available;
    /// Set only for NotEnoughCurrencies.
    std::optional<Utils::Price> NotEnoughCurrencies;

    static ConstructionUpgradeAvailability NotEnoughCurrency(Utils::Price price)
    {
        return {AvailabilityType::NotEnoughCurrencies, std::move(price)};
    }
    static ConstructionUpgradeAvailability Available() { return {AvailabilityType::Available, std::nullopt}; }
    static ConstructionUpgradeAvailability AtMaxLvl() { return {AvailabilityType::AtMaxLvl, std::nullopt}; }

    bool operator==(const ConstructionUpgradeAvailability&) const = default;
};

} // namespace Content::Scripts::Constructions

namespace Content::Scripts::DataModels {
/// The same record serves the upgrades.
using UpgradeAvailability = Constructions::ConstructionUpgradeAvailability;
} // namespace Content::Scripts::DataModels
