/*
 * Looks up a combo's rarity, type and limits in a constant table, and works out its cooldown,
 * damage and shard prices. Lookups that take a combo pass through DataOf, which puts one shared
 * fallback entry in place of a null combo or an unknown key. The technique bonus joins the table's
 * rarity with the combo's strikes and the player's stats. Prices pair an amount with the shard
 * currency named after the combo's key, so they work for an unlisted combo too.
 */
#include "combat/Balance/ComboBalance.h"

#include "combat/combos/Combo.h"
#include "combat/combos/ComboNames.h"
#include "combat/stats/MainStatsXP.h"
#include "economy/wallet/Cost.h"
#include "economy/wallet/CurrencyNames.h"

#include <array>
#include <map>

namespace Vardello::Balance::ComboBalance {

namespace {

constexpr int TierCount = 5;
constexpr std::array<UpgradeShardRule, 0> ComboUpgradeShardRules{};

// The cap grows with the tier: 10 levels at tier 1, 30 at tier 3 and 50 at tier 5.
int TenLevelsPerTier(int tier)
{
    return 10 * tier;
}

int OneLevel(int)
{
    return 1;
}

// maxLevel has to be set here: its default is null, and GetComboMaxLevel calls it without a check.
// The other fields keep the defaults of the struct.
constexpr BalanceComboData Unlisted{.maxLevel = OneLevel};

// In seconds. A type without a case of its own gets 10, so a new type needs a case if that does
// not suit it.
float CooldownOf(ComboType type)
{
    switch (type) {
    case ComboType::Strike:
        return 0;
    case ComboType::Skill:
        return 6;
    case ComboType::Ultra:
        return 20;
    default:
        return 10;
    }
}

// The cooldown follows from the type, so a row in the table cannot set its own; a combo that needs
// another value carries it in baseCooldown. Rows that name no limits get five tiers of ten levels.
BalanceComboData Entry(ComboRarity rarity, ComboType type, int maxTier = TierCount,
                       int (*maxLevel)(int) = TenLevelsPerTier)
{
    return {rarity, type, maxTier, maxLevel, CooldownOf(type)};
}

// Built on the first call and kept until the program ends, so the pointers that Find hands out
// stay valid. The keys are views and do not own their text, so the names they refer to must live
// as long as the table. If two rows share a key, the map keeps the first and drops the second
// without notice.
const std::map<std::string_view, BalanceComboData>& Catalogue()
{
    using enum ComboRarity;
    constexpr ComboType Strike = ComboType::Strike, Skill = ComboType::Skill, Ultra = ComboType::Ultra;
    static const std::map<std::string_view, BalanceComboData> catalogue{
        {ComboNames::BASIC, Entry(None, Strike, 1, OneLevel)},
        {ComboNames::BASIC_2, Entry(Common, Strike, TierCount, OneLevel)},
        {ComboNames::MASTER_1_1, Entry(Common, Skill)},
        {ComboNames::MASTER_1_2, Entry(Common, Skill)},
        {ComboNames::MASTER_1_3, Entry(Common, Skill)},
        {ComboNames::MASTER_1_4, Entry(Common, Skill)},
        {ComboNames::MASTER_2_1, Entry(Rare, Skill)},
        {ComboNames::MASTER_2_2, Entry(Rare, Skill)},
        {ComboNames::MASTER_2_3, Entry(Rare, Skill)},
        {ComboNames::MASTER_2_4, Entry(Rare, Strike)},
        {ComboNames::MASTER_2_5, Entry(Rare, Skill)},
        {ComboNames::MASTER_3_1, Entry(Epic, Ultra)},
        {ComboNames::BLUE_TIGER_STRIKE, Entry(Rare, Strike)},
        {ComboNames::BLUE_TIGER_SKILL_1, Entry(Rare, Skill)},
        {ComboNames::BLUE_TIGER_SKILL_2, Entry(Rare, Skill)},
        {ComboNames::BLUE_BEAR_STRIKE, Entry(Rare, Strike)},
        {ComboNames::BLUE_BEAR_SKILL_1, Entry(Rare, Skill)},
        {ComboNames::BLUE_BEAR_SKILL_2, Entry(Rare, Skill)},
        {ComboNames::BLUE_SNAKE_STRIKE, Entry(Rare, Strike)},
        {ComboNames::BLUE_SNAKE_SKILL_1, Entry(Rare, Skill)},
        {ComboNames::BLUE_SNAKE_SKILL_2, Entry(Rare, Skill)},
        {ComboNames::PURPLE_TIGER_STRIKE, Entry(Epic, Strike)},
        {ComboNames::PURPLE_TIGER_SKILL_1, Entry(Epic, Skill)},
        {ComboNames::PURPLE_TIGER_SKILL_2, Entry(Epic, Skill)},
        {ComboNames::PURPLE_TIGER_ULTRA, Entry(Epic, Ultra)},
        {ComboNames::PURPLE_BEAR_STRIKE, Entry(Epic, Strike)},
        {ComboNames::PURPLE_BEAR_SKILL_1, Entry(Epic, Skill)},
        {ComboNames::PURPLE_BEAR_SKILL_2, Entry(Epic, Skill)},
        {ComboNames::PURPLE_BEAR_ULTRA, Entry(Epic, Ultra)},
        {ComboNames::PURPLE_SNAKE_STRIKE, Entry(Epic, Strike)},
        {ComboNames::PURPLE_SNAKE_SKILL_1, Entry(Epic, Skill)},
        {ComboNames::PURPLE_SNAKE_SKILL_2, Entry(Epic, Skill)},
        {ComboNames::PURPLE_SNAKE_ULTRA, Entry(Epic, Ultra)},
        {ComboNames::ORANGE_TIGER_STRIKE, Entry(Legendary, Strike)},
        {ComboNames::ORANGE_TIGER_SKILL_1, Entry(Legendary, Skill)},
        {ComboNames::ORANGE_TIGER_SKILL_2, Entry(Legendary, Skill)},
        {ComboNames::ORANGE_TIGER_SKILL_3, Entry(Legendary, Skill)},
        {ComboNames::ORANGE_TIGER_ULTRA_1, Entry(Legendary, Ultra)},
        {ComboNames::ORANGE_TIGER_ULTRA_2, Entry(Legendary, Ultra)},
        {ComboNames::ORANGE_BEAR_STRIKE, Entry(Legendary, Strike)},
        {ComboNames::ORANGE_BEAR_SKILL_1, Entry(Legendary, Skill)},
        {ComboNames::ORANGE_BEAR_SKILL_2, Entry(Legendary, Skill)},
        {ComboNames::ORANGE_BEAR_SKILL_3, Entry(Legendary, Skill)},
        {ComboNames::ORANGE_BEAR_ULTRA_1, Entry(Legendary, Ultra)},
        {ComboNames::ORANGE_BEAR_ULTRA_2, Entry(Legendary, Ultra)},
        {ComboNames::ORANGE_SNAKE_STRIKE, Entry(Legendary, Strike)},
        {ComboNames::ORANGE_SNAKE_SKILL_1, Entry(Legendary, Skill)},
        {ComboNames::ORANGE_SNAKE_SKILL_2, Entry(Legendary, Skill)},
        {ComboNames::ORANGE_SNAKE_SKILL_3, Entry(Legendary, Skill)},
        {ComboNames::ORANGE_SNAKE_ULTRA_1, Entry(Legendary, Ultra)},
        {ComboNames::ORANGE_SNAKE_ULTRA_2, Entry(Legendary, Ultra)},
        {ComboNames::STREET_STRIKE_1, Entry(Street, Strike)},
        {ComboNames::STREET_STRIKE_2, Entry(Street, Strike)},
        {ComboNames::STREET_SKILL_1, Entry(Street, Skill)},
        {ComboNames::STREET_SKILL_2, Entry(Street, Skill)},
        {ComboNames::STREET_SKILL_3, Entry(Street, Skill)},
        {ComboNames::STREET_SKILL_4, Entry(Street, Skill)},
        {ComboNames::STREET_ULTRA_1, Entry(Street, Ultra)},
        {ComboNames::STREET_ULTRA_2, Entry(Street, Ultra)},
    };
    return catalogue;
}

// The reference is to the table or to Unlisted, both of which last for the whole run, so callers
// may keep it.
const BalanceComboData& DataOf(const Combo* combo)
{
    const BalanceComboData* data = combo ? Find(combo->key) : nullptr;
    return data ? *data : Unlisted;
}

// A null combo has no key to name a currency by, so it gets an empty Cost whatever the amount.
Cost ShardsOf(const Combo* combo, int amount)
{
    return combo ? Cost::Single(CurrencyNames::GetShardKey(combo->key), amount) : Cost();
}

} // namespace

const BalanceComboData* Find(std::string_view comboKey)
{
    // The map compares views directly, so a lookup copies no text. Case matters.
    const auto entry = Catalogue().find(comboKey);
    return entry == Catalogue().end() ? nullptr : &entry->second;
}

ComboRarity GetComboRarity(const Combo* combo)
{
    // A null combo or an empty key passes without a warning; both still get the fallback's rarity.
    // The warning repeats on each call, including those made through the damage functions.
    if (combo && !combo->key.empty() && !Find(combo->key))
        Log::Warning("[ComboBalance] Missing balance entry for combo key '{}'. Falling back to Rarity=None.",
                     combo->key);
    return DataOf(combo).rarity;
}

ComboRarity GetComboRarityByKey(std::string_view key)
{
    // Unlike GetComboRarity, this stays silent about an unknown key, which suits keys that may not
    // be combos at all.
    const BalanceComboData* data = Find(key);
    return data ? data->rarity : ComboRarity::None;
}

ComboType GetComboType(const Combo* combo)
{
    return DataOf(combo).type;
}

int GetComboMaxTier(const Combo* combo)
{
    return DataOf(combo).maxTier;
}

int GetComboMaxLevel(const Combo* combo, int tier)
{
    return DataOf(combo).maxLevel(tier);
}

double GetComboCooldown(const Combo* combo)
{
    // A baseCooldown of zero or less counts as not set. A Strike without one therefore gets 0 from
    // its type, while an unlisted combo gets the fallback's 1.
    return combo && combo->baseCooldown > 0 ? combo->baseCooldown : DataOf(combo).cooldown;
}

float GetTotalDuration(const Combo* combo)
{
    float total = 0;
    // Each strike adds its length and both of its delays: 0.4 with delays of 0.1 and 0.2 adds 0.7
    // seconds. A null combo takes 0.
    if (combo)
        for (const Combo::StrikeRef& strike : combo->strikes)
            total += strike.duration + strike.delayAnimation + strike.delayAfterStrike;
    return total;
}

float GetRarityMultiplier(ComboRarity rarity)
{
    // In the order of ComboRarity.
    constexpr std::array Multipliers{1.f, 1.2f, 1.5f, 2.f, 3.f, 1.3f};
    // A negative value turns into a huge index in this cast, so the single comparison below
    // catches values on both sides of the table and gives them 1.
    const auto index = static_cast<std::size_t>(rarity);
    return index < Multipliers.size() ? Multipliers[index] : 1;
}

float GetComboDamage(const Combo* combo, int level, const MainStatsXP& stats)
{
    // The bonus is added to the base damage, not multiplied with it. A combo that is not valid
    // still gets its base damage, because its breakdown is all zeros.
    return combo ? combo->GetBaseDmg(level) + CalculateTechniqueBonus(combo, stats) : 0;
}

float CalculateTechniqueBonus(const Combo* combo, const MainStatsXP& stats)
{
    const TechniqueBreakdown parts = CalculateTechniqueBreakdown(combo, stats);
    return parts.hands + parts.legs + parts.spin + parts.jump;
}

TechniqueBreakdown CalculateTechniqueBreakdown(const Combo* combo, const MainStatsXP& stats)
{
    if (!combo || !combo->IsValid())
        return {};

    // Fetched once, outside the lambda, so that an unlisted key is warned of once per breakdown
    // and not once per technique.
    const float multiplier = GetRarityMultiplier(GetComboRarity(combo));
    const auto part = [&](Combat::CombatTechniques technique) {
        // A float, so that the division by the number of strikes below keeps its fraction; with an
        // int, 2 of 4 would come to 0.
        float count = 0;
        for (int i = 0; i < combo->StrikeCount(); ++i)
            if (const Combat::Strike* strike = combo->GetStrike(i); strike && strike->technique == technique)
                ++count;
        // With a multiplier of 1.5, a stat of 40 and 2 of 4 strikes in the technique, the part is
        // 1.5 * 0.5 * 40 = 30.
        return multiplier * (count / combo->StrikeCount() * stats.GetByTechnique(technique)->Value());
    };
    using enum Combat::CombatTechniques;
    return {part(Hands), part(Legs), part(Spin), part(Jump)};
}

Cost GetUnlockCost(const Combo* combo)
{
    return ShardsOf(combo, GetShardUnlockAmount(DataOf(combo).rarity));
}

Cost GetUpgradeCost(const Combo* combo, int level, int tier)
{
    return ShardsOf(combo, GetShardUpgradeAmount(DataOf(combo).rarity, level, tier));
}

int GetShardUnlockAmount(ComboRarity)
{
    return 1;
}

int GetShardUpgradeAmount(ComboRarity, int, int)
{
    return 8;
}

int GetShardUpgradeRarityBase(ComboRarity rarity)
{
    // In the order of ComboRarity.
    constexpr std::array Bases{2, 5, 7, 12, 25, 10};
    // The same bounds check as in GetRarityMultiplier; a rarity beyond the table gets 5. A new
    // rarity needs an entry in both tables.
    const auto index = static_cast<std::size_t>(rarity);
    return index < Bases.size() ? Bases[index] : 5;
}

std::optional<int> GetManualUpgradeShards(int level)
{
    // Both ends of a span are included. A rule with zero or fewer shards is passed over, so a
    // later rule for the same level can still set the price.
    for (const UpgradeShardRule& rule : ComboUpgradeShardRules)
        if (rule.fromLevel <= level && level <= rule.toLevel && rule.shards > 0)
            return rule.shards;
    return std::nullopt;
}

} // namespace Vardello::Balance::ComboBalance
