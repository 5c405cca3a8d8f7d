#pragma once

#include "economy/loot/ALootable.h"

// What loot needs of the screens. Each window fills the Service slot of its interface.
namespace Vardello::Loot {

class LootPickupGeneric;
class ShardsLoot;

/// The popup that lists a batch of rewards, and collects them when it closes.
class ILootRewardWindow {
public:
    virtual ~ILootRewardWindow() = default;
    virtual bool IsShowingRewards() const = 0;
    /// Opens on these rewards, merged into one card per stack. While it is open they join those already shown.
    virtual void ShowRewards(const LootList& loot) = 0;
};

/// The labels over the pickups in the world.
class IWorldLootLabels {
public:
    virtual ~IWorldLootLabels() = default;
    virtual void Bind(LootPickupGeneric& pickup) = 0;
    virtual void Unbind(LootPickupGeneric& pickup) = 0;
    /// How many labelled pickups carry loot of this view key.
    virtual int CountByLootViewKey(std::string_view lootViewKey) const = 0;
};

/// The texts and popups with which the overlay answers a pickup.
class ILootTexts {
public:
    virtual ~ILootTexts() = default;
    virtual void SpawnLootPickup(const ALootable& loot, std::optional<Color> overrideColor) = 0;
    virtual void ShowComboShardRewardPopup(const ShardsLoot& loot, bool isNewCombo) = 0;
    virtual bool TrySpawnEnergyFullToast() = 0;
    /// Shows the text unless one was shown too recently; lastItemTime is the caller's own record of that.
    virtual bool TrySpawnHealThrottled(float& lastItemTime, const std::string& text) = 0;
};

} // namespace Vardello::Loot
