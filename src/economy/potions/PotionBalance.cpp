/*
 * Gives the chances that enemies drop potion charges, looking first at the unit's key and then at
 * its rank.
 */
#include "economy/potions/PotionBalance.h"

#include <utility>

namespace Vardello::Balance::PotionBalance {

int GetDropChance(Units::UnitRank rank)
{
    switch (rank) {
    case Units::UnitRank::Common:
        return 5;
    case Units::UnitRank::Elite:
        return 60;
    case Units::UnitRank::Boss:
        return 100;
    }
    // Reached only by a rank outside the cases above.
    return 0;
}

int GetDropChance(std::string_view unitKey, Units::UnitRank rank)
{
    static constexpr std::pair<std::string_view, int> Overrides[] = {
        {"enemy_punk", 25}, {"enemy_girl", 25}, {"enemy_mask", 100}, {"enemy_prison", 5}};
    // An override wins over the rank even when it is lower: an elite "enemy_prison" gets 5, not
    // 60.
    for (const auto& [key, chance] : Overrides)
        if (key == unitKey)
            return chance;
    return GetDropChance(rank);
}

int GetBonusDropChanceForBoss()
{
    return 30;
}

} // namespace Vardello::Balance::PotionBalance
