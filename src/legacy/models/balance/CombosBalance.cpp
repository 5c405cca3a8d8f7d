/*
 * Answers the combos' tuning: cooldowns come from a table by key, while mana cost, upgrade price,
 * level cap and alert delay come from constants, a formula or a random draw. The first cooldown
 * request turns the table of seconds into ready seed lists, which stay for the rest of the run.
 * Later requests scan those lists and get a copy whose value functions are shared with the other
 * callers.
 */
#include "engine/core/Random.h"
#include "legacy/models/balance/Balance.h"

namespace Content::Scripts::Balance {

namespace {

/// The cooldown of every combo with a row, in the table's order.
const std::vector<std::pair<std::string_view, double>>& Cooldowns()
{
    // Seconds. The keys are views of string literals, which live as long as the program; a view of
    // a string built at run time would dangle here. If a key stood twice, the first row would win,
    // since SelectRow stops at the first match.
    static const std::vector<std::pair<std::string_view, double>> cooldowns{
        {"combo_armL", 3},
        {"combo_armR", 3},
        {"combo_legL", 4},
        {"combo_legR", 3},
        {"combo_armR_legL", 5},
        {"combo_armR_armL", 6},
        {"combo_legR_legL", 7},
        {"combo_armR_armL_armR", 3},
        {"combo_1_spawner_ArmR", 10},
        {"combo_2_spawner_ArmR", 9},
        {"combo_2_spawner_LegL", 13},
        {"combo_8_spawner_ArmL_ArmR", 10},
        {"combo_3_spawner_LegL", 10},
        {"combo_4_spawner_LegR", 10},
        {"combo_4_spawner_ArmL", 10},
        {"combo_5_spawner_LegR", 10},
        {"combo_5_spawner_ArmR", 10},
        {"combo_5_spawner_ArmL", 10},
        {"combo_6_spawner_ArmL", 10},
        {"combo_6_spawner_ArmR", 10},
        {"combo_6_spawner_ArmL_extra", 10},
        {"combo_7_spawner_ArmL", 10},
        {"combo_7_spawner_ArmR", 10},
        {"combo_7_spawner_LegR_LegL", 10},
        {"combo_8_spawner_ArmR", 10},
        {"combo_8_spawner_ArmR_extra", 10},
        {"combo_3_spawner_LegR", 10},
        {"combo_1_boss_spawner_LegR", 10},
        {"combo_1_boss_spawner_LegL", 10},
        {"combo_1_boss_spawner_LegR_extra", 10},
        {"combo_2_boss_spawner_ArmR_legL", 10},
        {"combo_2_boss_spawner_LegR_LegL", 10},
        {"combo_2_boss_spawner_ArmR_ArmL_ArmR", 10},
        {"combo_grab_and_throw", 50},
        {"combo_handL_jab", 7},
        {"combo_handR_uppercut", 7},
        {"combo_handLR", 5},
        {"combo_handR_strong", 5},
        {"combo_legR_kick", 5},
        {"combo_hand_spin", 15},
        {"combo_leg_jump_spin", 8},
        {"combo_leg_jump_kick", 5},
        {"combo_knee_jump", 3},
        {"combo_hand_jump_uppercut", 5},
        {"combo_leg_jump_down", 3},
        {"combo_leg_turn_kick", 3},
        {"combo_hand_charge_splash", 5},
        {"combo_leg_jump_spin_turn", 5},
        {"combo_long_full", 8},
        {"combo_armR_armL_legR", 0.1},
        {"combo_throw", 30},
        {"combo_handR_strong_charge_rectangle_non_target", 10},
        {"combo_leg_jump_spin_sphere_non_target", 10},
        {"combo_rArm_charge_sphere_non_target", 10},
        {"combo_wirlwind", 20},
        {"combo_non_target_cone", 10},
    };
    return cooldowns;
}

BaseStatList CooldownSeed(double seconds)
{
    return {{StatParameters::Cooldown, StatType::Base, ConstantValue(seconds)}};
}

} // namespace

BaseStatList Balance::Combos::GetCombosBaseStats(std::string_view key)
{
    // Built once, on the first call, so that callers share one value function per row instead of
    // allocating a new one per request.
    static const auto rows = [] {
        std::vector<std::pair<std::string_view, BaseStatList>> seeds;
        for (const auto& [comboKey, seconds] : Cooldowns())
            seeds.emplace_back(comboKey, CooldownSeed(seconds));
        return seeds;
    }();
    static const BaseStatList fallback = CooldownSeed(2);
    // For example, "combo_armR_armL" gives a single Base tuple with Cooldown 6, while
    // "combo_armR_armL_legL" has no row and gives 2.
    return SelectRow(rows, fallback, key);
}

float Balance::Combos::GetManaCostUsage(std::string_view /*key*/)
{
    return 5;
}

float Balance::Combos::GetAlertDuration()
{
    return Engine::Random().Range(0.3f, 1.5f);
}

Price Balance::Combos::GetUpgradePrice(std::int32_t level)
{
    // Grows by 100 coins per level: level 3 costs 300, and level 0 costs nothing.
    return Price("coin", level * 100.0);
}

std::int32_t Balance::Combos::GetDefaultMaxLevel()
{
    return 100;
}

} // namespace Content::Scripts::Balance
