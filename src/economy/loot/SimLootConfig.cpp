/*
 * Answers lookups on the loot configuration: ground limits, rarity backgrounds and reward card
 * views. The lists are searched from the front by exact key, so the first of several entries with
 * the same key wins.
 */
#include "economy/loot/SimLootConfig.h"

#include "foundation/services/LegacyService.h"
#include "world/root/GameManager.h"

namespace Vardello::Loot {

const SimLootConfig* SimLootConfig::Current()
{
    const GameManager* root = GameManager::Instance();
    return root ? root->simLootConfig.get() : nullptr;
}

void SimLootConfig::RegisterService(std::shared_ptr<SimLootConfig> config)
{
    ::Content::Scripts::Utils::Service<SimLootConfig>::Set(std::move(config));
}

const GroundLootLimit* SimLootConfig::FindGroundLimit(std::string_view lootKey) const
{
    // The result points into the vector, so it holds only until groundLootLimits is changed.
    const auto limit = std::ranges::find(groundLootLimits, lootKey, &GroundLootLimit::lootKey);
    return limit == groundLootLimits.end() ? nullptr : &*limit;
}

bool SimLootConfig::TryGetGroundLimits(std::string_view lootKey, int& maxOnGround, float& ttlSeconds) const
{
    const GroundLootLimit* limit = FindGroundLimit(lootKey);
    // Both outputs are written even when nothing is found, so a caller never reads stale values.
    maxOnGround = limit ? limit->maxOnGround : -1;
    ttlSeconds = limit ? limit->ttlSeconds : -1;
    return limit != nullptr;
}

Sprite SimLootConfig::GetComboRarityBackgroundSprite(ComboRarity rarity) const
{
    const auto index = static_cast<std::size_t>(rarity);
    // A rarity beyond the array falls back to the first background: 6 becomes index 0. A negative
    // one turns into a huge unsigned index and does the same.
    return comboRarityBackgrounds[index < comboRarityBackgrounds.size() ? index : 0];
}

Template SimLootConfig::GetViewPrefabForLoot(const ALootable* loot) const
{
    if (!loot)
        return {};
    // The record's own view takes precedence, so such loot needs no registry entry and causes no
    // warning.
    if (Template own = loot->ViewPrefabOverride())
        return own;
    const std::string key = loot->LootViewKey();
    if (const auto entry = std::ranges::find(lootViewRegistry, key, &LootViewRegistry::lootKey);
        entry != lootViewRegistry.end())
        return entry->viewPrefab;
    Log::Warning("[SimLootConfig] No view prefab registered for loot key '{}'", key);
    return {};
}

} // namespace Vardello::Loot
