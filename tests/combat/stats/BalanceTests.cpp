/*
 * Checks balance lookups and formulas against hand-worked numbers. One test looks combos up by key
 * for rarity, tiers, levels, cooldown and cost, one derives damage from a combo's strikes and the
 * player's technique stats, and one calls the estimate functions directly. ComboOf fills in
 * nothing but the key, so what the lookups return has to come from the balance data or its
 * fallbacks.
 */
#include "combat/Balance/Balance.h"
#include "combat/Balance/ComboBalance.h"
#include "combat/Balance/DpsCalculation.h"
#include "combat/combos/Combo.h"
#include "combat/combos/ComboNames.h"
#include "combat/stats/MainStatsXP.h"
#include "economy/wallet/Cost.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Vardello::Balance {
namespace {

using namespace ComboBalance;
using BalanceTest = Testing::EngineTest;

Combo ComboOf(std::string key)
{
    Combo combo;
    combo.key = std::move(key);
    return combo;
}

TEST_F(BalanceTest, TheCatalogueGivesEachComboItsLevelsAndCooldown)
{
    for (const std::string& key : ComboNames::GetNames())
        EXPECT_EQ(Find(key) != nullptr, key != ComboNames::NONE) << key;

    // The last row has no entry and pins the fallback: no rarity, one tier, one level and a
    // cooldown of 1, with the miss logged.
    const struct {
        const char* key;
        ComboRarity rarity;
        int maxTier, levelsAtTier3;
        double cooldown;
    } cases[] = {
        {"COMBO_BASIC", ComboRarity::None, 1, 1, 0},
        {"COMBO_BASIC2", ComboRarity::Common, 5, 1, 0},
        {"COMBO_MASTER_2_4", ComboRarity::Rare, 5, 30, 0},
        {"COMBO_PURPLE_TIGER_SKILL_1", ComboRarity::Epic, 5, 30, 6},
        {"COMBO_STREET_ULTRA_2", ComboRarity::Street, 5, 30, 20},
        {"UNLISTED", ComboRarity::None, 1, 1, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.key);
        Combo combo = ComboOf(expected.key);
        EXPECT_EQ(GetComboRarity(&combo), expected.rarity);
        EXPECT_EQ(GetComboMaxTier(&combo), expected.maxTier);
        EXPECT_EQ(GetComboMaxLevel(&combo, 3), expected.levelsAtTier3);
        EXPECT_EQ(GetComboCooldown(&combo), expected.cooldown);
        EXPECT_EQ(GetUpgradeCost(&combo, 7, 2).Get("SHARD_" + combo.key), 8);
        // A base cooldown set on the combo itself wins over the table, whether the table holds 0
        // or 20.
        combo.baseCooldown = 2.5f;
        EXPECT_EQ(GetComboCooldown(&combo), 2.5);
    }
    EXPECT_TRUE(WasLogged("Missing balance entry for combo key 'UNLISTED'"));
}

TEST_F(BalanceTest, TheTechniqueBonusFollowsTheShareOfStrikesAndTheRarity)
{
    auto table = std::make_shared<StrikeData>();
    table->entries = {{"jab", {.technique = Combat::CombatTechniques::Hands}},
                      {"kick", {.technique = Combat::CombatTechniques::Legs}}};
    Combo rare = ComboOf(ComboNames::MASTER_2_1);
    rare.strikeData = table;
    for (const char* key : {"jab", "jab", "kick", "jab"})
        rare.strikes.emplace_back().key = key;
    MainStatsXP stats;
    stats.hands.SetExp(40);
    stats.legs.SetExp(20);
    stats.spin.SetExp(999);

    // One kick in four strikes gives 20 * 1/4 = 5, and the factor of 1.5 for this rare combo makes
    // it 7.5. Hands add 40 * 3/4 * 1.5 = 45, hence the 52.5 below. No strike uses spin, so its 999
    // must not leak in.
    EXPECT_EQ(CalculateTechniqueBreakdown(&rare, stats).legs, 7.5f);
    EXPECT_FLOAT_EQ(GetComboDamage(&rare, 1, stats), 10 + 52.5f);
    // An unknown strike still counts in the total: hands now have 2 of 4, so 40 * 2/4 * 1.5 = 30.
    // Dividing by the three known strikes would give 40.
    rare.strikes.back().key = "unknown";
    EXPECT_EQ(CalculateTechniqueBreakdown(&rare, stats).hands, 30);
}

TEST_F(BalanceTest, Estimates)
{
    using namespace DpsCalculation;
    EXPECT_NEAR(Calculate(60, 40, 2, 6, 2, 60, 0).effectiveDPS, 62.5f, 1e-3f);
    // Equal ratings give a precision of about 0.75 and an imprecise hit does 30%, so 75 + 25 * 0.3
    // = 82.5.
    EXPECT_NEAR(Calculate(100, 0, 0, 0, 1, 60, 60).effectiveDamagePerCombo, 82.5f, 1e-3f);
    EXPECT_EQ(CalculateTechniqueBonusFromValues(3, 1, 0, 0, 40, 20, 999, 999), 35);
    EXPECT_EQ(EstimateTTK(50, 100, 3), 6);
    EXPECT_TRUE(std::isinf(EstimateTTK(0, 100, 3)));
    EXPECT_FLOAT_EQ(CalculatePrecisionRate(60, 60), 180 / 240.0001f);
    EXPECT_EQ(EnemyRegenBalance::GetHpRegenPerSecond("", 0.0001f), 0.25f);
    EXPECT_EQ(EnemyRegenBalance::GetHpRegenPerSecond("", 0), 0);
    EXPECT_EQ(EnemyRegenBalance::GetHpRegenPerSecond("enemy_punk", 40), 40 * 500);
    EXPECT_EQ(JokerBalance::GetMaxAmount("SHARD_JOKER_RARE"), 150);
    EXPECT_EQ(JokerBalance::GetMaxAmount("GOLD"), -1);
}

} // namespace
} // namespace Vardello::Balance
