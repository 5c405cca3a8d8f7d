#pragma once

#include "combat/combos/ComboRarity.h"
#include "economy/loot/ALootable.h"
#include "engine/ui/Sprite.h"

#include <array>

namespace Vardello::Loot {

struct LootViewRegistry {
    std::string lootKey;
    Template viewPrefab;
};

struct GroundLootLimit {
    std::string lootKey;
    /// Negative means no limit.
    int maxOnGround = -1;
    /// Not applied: pickups never expire.
    float ttlSeconds = -1;
};

/// How loot looks and moves in the world. The game root holds it.
struct SimLootConfig {
    /// How near the player must walk to a resting pickup, and how long after its drop it begins to rest.
    float pickupRadius = 1.2f;
    float pickupDelay = 1;
    float dropArcHeight = 1.5f;
    float blinkTimeBeforeExpire = 5;

    /// The flight to the player.
    float magnetCollectDistance = 0.4f;
    float magnetPopOutSpeed = 3.5f;
    float magnetPopUpSpeed = 3;
    float magnetSteerSharpness = 10;
    float magnetMaxSpeed = 12;
    float magnetTargetHeight = 0.8f;

    /// Each carries a LootPickupGeneric. Every currency drops as the large pile.
    Template energyPrefab;
    Template smallGoldPile;
    Template mediumGoldPile;
    Template largeGoldPile;
    Template potionChargePrefab;
    Template shardsLootPrefab;
    Template questCurrencyPrefab;
    Template statLootPrefab;
    Template gemsLootPrefab;

    /// What lies behind a shard's icon, by ComboRarity.
    std::array<Sprite, 6> comboRarityBackgrounds;
    std::vector<LootViewRegistry> lootViewRegistry;
    std::vector<GroundLootLimit> groundLootLimits;

    /// The game root's configuration; null without either.
    static const SimLootConfig* Current();
    /// Stores the configuration in the older generation's service slot.
    static void RegisterService(std::shared_ptr<SimLootConfig> config);

    /// The first limit of this view key, or null.
    const GroundLootLimit* FindGroundLimit(std::string_view lootKey) const;
    /// The first limit of this view key through its two numbers; without one, false with -1 and -1.
    bool TryGetGroundLimits(std::string_view lootKey, int& maxOnGround, float& ttlSeconds) const;
    Sprite GetComboRarityBackgroundSprite(ComboRarity rarity) const;
    /// The record's reward card; empty for no record and, with a warning, for an unregistered view key.
    Template GetViewPrefabForLoot(const ALootable* loot) const;
};

} // namespace Vardello::Loot
