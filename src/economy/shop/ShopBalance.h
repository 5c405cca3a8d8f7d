#pragma once

#include "combat/combos/ComboRarity.h"
#include "economy/wallet/Cost.h"

/// What the shop sells, and for how many gems.
namespace Vardello::Balance::ShopBalance {

inline constexpr int FREE_COOLDOWN_HOURS = 24;
inline constexpr int REFRESH_HOURS = 8;
inline constexpr int COMBOS_SLOTS_COUNT = 9;
inline constexpr const char* FreeItemId = "free_currencies_1";
inline constexpr const char* FreeIconKey = "GOLD";

struct CurrencySpec {
    const char* id;
    const char* iconKey;
    const char* currencyKey;
    /// For gold, minutes of the player's income; for any other currency the amount itself.
    double amount;
    double gemsPrice;

    /// What the pack pays a player with this gold income.
    double Resolve(double goldPerMinute) const;
};

struct StatPackSpec {
    const char* id;
    const char* iconKey;
    /// The name of a MainStatType.
    const char* statKey;
    /// Minutes of that stat's experience income.
    float amount;
    double gemsPrice;
    int requiredLocationNumber = 0;
};

enum class EnergyShopAction { Refill, CapIncrease };

struct EnergyItemSpec {
    const char* id;
    const char* iconKey;
    EnergyShopAction action;
    float amount;
    double gemsPrice;
};

// clang-format off
inline constexpr CurrencySpec CurrencyPacks[] = {
    {"curr_gold_s", "GOLD", "GOLD", 7,    50},
    {"curr_gold_m", "GOLD", "GOLD", 18.5, 200},
    {"curr_gold_l", "GOLD", "GOLD", 55.5, 800},
};

inline constexpr StatPackSpec StatCombatPacks[] = {
    {"shop_hands_t1", "stat_hands", "Hands", 30,  50},
    {"shop_hands_t2", "stat_hands", "Hands", 90,  200},
    {"shop_hands_t3", "stat_hands", "Hands", 250, 550},
    {"shop_legs_t1",  "stat_legs",  "Legs",  30,  50},
    {"shop_legs_t2",  "stat_legs",  "Legs",  90,  200},
    {"shop_legs_t3",  "stat_legs",  "Legs",  250, 550},
    {"shop_spin_t1",  "stat_spin",  "Spin",  30,  50},
    {"shop_spin_t2",  "stat_spin",  "Spin",  90,  200},
    {"shop_spin_t3",  "stat_spin",  "Spin",  250, 550},
    {"shop_jump_t1",  "stat_jump",  "Jump",  30,  50},
    {"shop_jump_t2",  "stat_jump",  "Jump",  90,  200},
    {"shop_jump_t3",  "stat_jump",  "Jump",  250, 550},
};

inline constexpr StatPackSpec StatHealthPacks[] = {
    {"shop_hp_t1", "HP", "HP", 20,    50},
    {"shop_hp_t2", "HP", "HP", 58.5f, 200},
    {"shop_hp_t3", "HP", "HP", 162,   550},
};

inline constexpr EnergyItemSpec EnergyItems[] = {
    {"energy_refill",  "energy", EnergyShopAction::Refill,      0,   15},
    {"energy_cap_10",  "energy", EnergyShopAction::CapIncrease, 15,  50},
    {"energy_cap_30",  "energy", EnergyShopAction::CapIncrease, 90,  200},
    {"energy_cap_100", "energy", EnergyShopAction::CapIncrease, 250, 550},
};
// clang-format on

Cost GetFreeReward();
/// Experience a minute, for when no income curve gives a rate.
float GetStatRpmFallback(std::string_view statKey);
int GetComboPriceByRarity(ComboRarity rarity);

} // namespace Vardello::Balance::ShopBalance
