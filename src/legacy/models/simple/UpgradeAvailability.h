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

namespace Content::Scripts::Constructions {
using ConstructionUpgradeAvailabilityType = ConstructionUpgradeAvailability::AvailabilityType;
}

namespace Content::Scripts::Upgrades {

/// The same record serves the upgrades.
using UpgradeAvailability = Constructions::ConstructionUpgradeAvailability;
using UpgradeAvailabilityType = UpgradeAvailability::AvailabilityType;

/// Why an upgrade cannot be used yet, or that it can.
struct UpgradeUnlockCondition {
    enum class UpgradeUnlockConditionType : std::int32_t { LockByStart = 0, LockByConstructionLevel = 1, Unlocked = 2 };

    UpgradeUnlockConditionType Type = UpgradeUnlockConditionType::Unlocked;

    /// Locked until the upgrade has its first level.
    static UpgradeUnlockCondition LockByStart() { return {UpgradeUnlockConditionType::LockByStart}; }
    /// Locked until its building reaches the level it needs.
    static UpgradeUnlockCondition LockByConstructionLevel()
    {
        return {UpgradeUnlockConditionType::LockByConstructionLevel};
    }
    static UpgradeUnlockCondition Unlocked() { return {UpgradeUnlockConditionType::Unlocked}; }

    bool operator==(const UpgradeUnlockCondition&) const = default;
};

using UpgradeUnlockConditionType = UpgradeUnlockCondition::UpgradeUnlockConditionType;

} // namespace Content::Scripts::Upgrades

namespace Content::Scripts::DataModels {
using Upgrades::UpgradeAvailability;
using Upgrades::UpgradeUnlockCondition;
} // namespace Content::Scripts::DataModels
