/*
 * Turns total experience into a level by paying each level's cost in turn, from level 1 up.
 */
#include "devtools/balance/SimStatXP.h"

#include <cmath>

namespace Vardello::BalanceSimulator {

void SimStatXP::AddExp(float amount)
{
    if (amount <= 0)
        return;
    exp += amount;
    level = LevelFromExp(exp);
}

int SimStatXP::LevelFromExp(float exp)
{
    constexpr int LastPricedLevel = 10'000;
    int level = 1;
    // 100 experience pays 36.27 and then 61.61, and the remaining 2.12 leaves the track at level
    // 3.
    for (; level <= LastPricedLevel && exp >= ExpForLevel(level); ++level)
        exp -= ExpForLevel(level);
    return level;
}

float SimStatXP::ExpForLevel(int level)
{
    return std::pow(1.27f, static_cast<float>(level)) + 25.f * level + 10;
}

} // namespace Vardello::BalanceSimulator
