#pragma once

#include "combat/combos/ComboRarity.h"

#include <optional>
#include <string_view>

namespace Vardello {
class Cost;
class MainStatsXP;
struct Combo;
} // namespace Vardello

/// The catalogue of the player's combos. A missing combo, or one whose key is not listed, counts as a Strike without
/// rarity that has one tier, one level and a cooldown of a second.
namespace Vardello::Balance::ComboBalance {

/// What the catalogue says of one combo.
struct BalanceComboData {
    ComboRarity rarity = ComboRarity::None;
    ComboType type = ComboType::Strike;
    int maxTier = 1;
    int (*maxLevel)(int tier) = nullptr;
    float cooldown = 1;
};

/// The damage that the main stats add to a combo, by technique.
struct TechniqueBreakdown {
    float hands = 0;
    float legs = 0;
    float spin = 0;
    float jump = 0;
};

/// A hand-set price in shards for a span of levels.
struct UpgradeShardRule {
    int fromLevel = 0;
    int toLevel = 0;
    int shards = 0;
};

/// Null for a key that is not listed.
const BalanceComboData* Find(std::string_view comboKey);

/// Warns of a key that is not listed.
ComboRarity GetComboRarity(const Combo* combo);
ComboRarity GetComboRarityByKey(std::string_view key);
ComboType GetComboType(const Combo* combo);
int GetComboMaxTier(const Combo* combo);
int GetComboMaxLevel(const Combo* combo, int tier);
/// In seconds: the combo's own cooldown when it has one, else that of its type.
double GetComboCooldown(const Combo* combo);
/// The seconds that all its strikes and their delays take.
float GetTotalDuration(const Combo* combo);

float GetRarityMultiplier(ComboRarity rarity);
/// The base damage at that level plus the technique bonus.
float GetComboDamage(const Combo* combo, int level, const MainStatsXP& stats);
float CalculateTechniqueBonus(const Combo* combo, const MainStatsXP& stats);
/// Each technique's stat, weighted by its share of the strikes and by the combo's rarity.
TechniqueBreakdown CalculateTechniqueBreakdown(const Combo* combo, const MainStatsXP& stats);

/// Both are paid in the combo's own shards.
Cost GetUnlockCost(const Combo* combo);
Cost GetUpgradeCost(const Combo* combo, int level, int tier);
int GetShardUnlockAmount(ComboRarity rarity);
int GetShardUpgradeAmount(ComboRarity rarity, int level, int tier);
int GetShardUpgradeRarityBase(ComboRarity rarity);
/// The price set by the first rule that covers the level, if any does.
std::optional<int> GetManualUpgradeShards(int level);

} // namespace Vardello::Balance::ComboBalance
