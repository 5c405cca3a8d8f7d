#pragma once

#include "legacy/core/Price.h"

#include <cstdint>
#include <optional>

namespace Content::Scripts::Upgrades {

enum class UpgradeAvailabilityType : std::int32_t { NotEnoughCurrencies = 0, AtMaxLvl = 1, Available = 2 };
enum class UpgradeUnlockConditionType : std::int32_t { LockByStart = 0, LockByConstructionLevel = 1, Unlocked = 2 };

/// Whether the next level of something can be bought: the three answers, built only by their factories. TType is
/// the enumeration of the three.
template <class TType>
class Availability {
public:
    /// Short of currencies: the price that is not covered.
    static Availability NotEnoughCurrency(Utils::Price price) { return {TType::NotEnoughCurrencies, std::move(price)}; }
    static Availability AtMaxLvl() { return {TType::AtMaxLvl, std::nullopt}; }
    static Availability Available() { return {TType::Available, std::nullopt}; }

    TType Type() const { return type; }
    /// Set only for NotEnoughCurrencies.
    const std::optional<Utils::Price>& NotEnoughCurrencies() const { return notEnoughCurrencies; }

private:
    Availability(TType type, std::optional<Utils::Price> price) : type(type), notEnoughCurrencies(std::move(price)) {}

    TType type;
    std::optional<Utils::Price> notEnoughCurrencies;
};

/// Whether an upgrade's next level can be bought.
using UpgradeAvailability = Availability<UpgradeAvailabilityType>;

/// Why an upgrade is locked, or that it is not.
class UpgradeUnlockCondition {
public:
    static UpgradeUnlockCondition LockByStart()
    {
        return UpgradeUnlockCondition(UpgradeUnlockConditionType::LockByStart);
    }
    static UpgradeUnlockCondition LockByConstructionLevel()
    {
        return UpgradeUnlockCondition(UpgradeUnlockConditionType::LockByConstructionLevel);
    }
    static UpgradeUnlockCondition Unlocked() { return UpgradeUnlockCondition(UpgradeUnlockConditionType::Unlocked); }

    UpgradeUnlockConditionType Type() const { return type; }

private:
    explicit UpgradeUnlockCondition(UpgradeUnlockConditionType type) : type(type) {}

    UpgradeUnlockConditionType type;
};

} // namespace Content::Scripts::Upgrades

namespace Content::Scripts::Constructions {

enum class ConstructionUpgradeAvailabilityType : std::int32_t { NotEnoughCurrencies = 0, AtMaxLvl = 1, Available = 2 };

/// Whether a building's next level can be bought.
using ConstructionUpgradeAvailability = Upgrades::Availability<ConstructionUpgradeAvailabilityType>;

} // namespace Content::Scripts::Constructions
