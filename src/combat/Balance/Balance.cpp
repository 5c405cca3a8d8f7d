/*
 * Answers tuning questions that take a comparison, a search or a formula instead of a plain
 * constant. The functions keep no state here, and only the energy drop is random. Parameters left
 * unnamed have no effect on the result.
 */
#include "combat/Balance/Balance.h"

#include "economy/wallet/CurrencyNames.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>

namespace Vardello::Balance {

int MainStatsBalance::GetMaxLevel(std::string_view)
{
    return 100;
}

float CombatBalance::GetTagDamageMultiplier(Units::UnitRank rank)
{
    return rank == Units::UnitRank::Boss    ? BossDamageMultiplier
           : rank == Units::UnitRank::Elite ? EliteDamageMultiplier
                                            : 1;
}

int JokerBalance::GetMaxAmount(std::string_view jokerKey)
{
    constexpr std::array Jokers{CurrencyNames::JOKER_COMMON, CurrencyNames::JOKER_RARE, CurrencyNames::JOKER_EPIC,
                                CurrencyNames::JOKER_LEGENDARY, CurrencyNames::JOKER_STREET};
    // A misspelled key also gets -1, so it reads as a currency without a cap.
    return std::find(Jokers.begin(), Jokers.end(), jokerKey) != Jokers.end() ? 150 : -1;
}

float Energy::GetRegenPerSecond(float energyMax, float multiplier)
{
    // Two hours are 7200 seconds, so a maximum of 100 with multiplier 1 refills at about 0.0139
    // per second.
    return energyMax / (HoursToFull * 3600) * multiplier;
}

int Energy::GetDropAmount()
{
    return Engine::Random().Range(DropMin, DropMax + 1);
}

float MasteryBalance::GetDamageBonus(std::string_view, int level)
{
    return 2.f * level;
}

int MasteryBalance::GetUsesPerLevel(std::string_view)
{
    return 1000;
}

float EnemyRegenBalance::GetHpRegenPerSecond(std::string_view unitKey, float hpMax)
{
    constexpr std::array<std::pair<std::string_view, float>, 0> HpRegenOverridesPerSecond{};
    for (const auto& [key, rate] : HpRegenOverridesPerSecond)
        if (key == unitKey)
            return std::max(rate, 0.f);
    // 100 HP gives 50000 per second, so the floor of 0.25 decides only for a maximum below 0.0005.
    return hpMax > 0 ? std::max(MinHpRegenPerSecond, hpMax * DefaultHpRegenPercentPerSecond) : 0;
}

} // namespace Vardello::Balance
