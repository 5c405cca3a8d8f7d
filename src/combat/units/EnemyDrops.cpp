/*
 * Turns drop settings into a list of loot by chance. Sanitised brings the settings into bounds
 * once, when an enemy adopts them, and Roll then draws each kind of loot on its own, so one kind
 * never rules out another. Potion charges are rolled apart from these settings, from the unit's
 * definition.
 */
#include "combat/units/EnemyDrops.h"

#include "combat/Balance/Balance.h"
#include "combat/units/OptionalKey.h"
#include "combat/units/UnitData.h"
#include "economy/loot/LootKinds.h"
#include "economy/potions/PotionBalance.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/core/Random.h"

#include <span>

namespace Vardello {

using namespace Loot;

namespace {

// The minimum wins a conflict: 5 to 2 becomes 5 to 5, and -3 to -1 becomes 0 to 0.
void PutInOrder(int& min, int& max)
{
    min = std::max(min, 0);
    max = std::max(max, min);
}

int DrawAmount(int min, int max)
{
    PutInOrder(min, max);
    // The upper end of an integer range is excluded, so the 1 makes the maximum itself possible.
    return Random().Range(min, max + 1);
}

bool DrawChance(float percent)
{
    // A chance of 0 or less fails at once and uses up no random number.
    return percent > 0 && Random().Range(0.f, 100.f) < percent;
}

Stats::MainStatType DrawStat(std::span<const Stats::MainStatType> types)
{
    // Also keeps the draw below from indexing an empty list.
    if (types.empty())
        types = Stats::MainStatTypeOptions::AllPlayable;
    return types[Random().Range(0, static_cast<int>(types.size()))];
}

} // namespace

EnemyDrops EnemyDrops::Sanitised() const
{
    EnemyDrops drops = *this;
    PutInOrder(drops.energyLootMin, drops.energyLootMax);
    PutInOrder(drops.goldMin, drops.goldMax);
    PutInOrder(drops.gemsDropMin, drops.gemsDropMax);
    drops.comboShardAmount = std::max(comboShardAmount, 1);
    drops.statDropAmount = std::max(statDropAmount, 1);
    drops.statDropChance = Clamp(statDropChance, 0.f, 100.f);
    drops.gemsDropChance = Clamp(gemsDropChance, 0.f, 100.f);
    return drops;
}

LootList EnemyDrops::Roll() const
{
    LootList loot;
    if (dropEnergyOnDeath) {
        // With both ends at 0 the range counts as not set, and the balance table gives the amount.
        const bool hasRange = energyLootMin > 0 || energyLootMax > 0;
        const int amount = hasRange ? DrawAmount(energyLootMin, energyLootMax) : Balance::Energy::GetDropAmount();
        if (amount > 0)
            loot.push_back(std::make_shared<EnergyLoot>(amount));
    }
    if (dropGoldOnDeath)
        loot.push_back(std::make_shared<CurrencyLoot>(CurrencyNames::GOLD, DrawAmount(goldMin, goldMax)));
    if (dropStatsOnDeath && DrawChance(statDropChance))
        loot.push_back(std::make_shared<StatLoot>(DrawStat(statDropTypes), statDropAmount));
    if (dropGemsOnDeath && DrawChance(gemsDropChance)) {
        if (const int amount = DrawAmount(gemsDropMin, gemsDropMax); amount > 0)
            loot.push_back(std::make_shared<GemsLoot>(amount));
    }
    if (dropComboShardsOnDeath && IsKeySet(comboShardKey) && DrawChance(comboShardDropChance))
        loot.push_back(std::make_shared<ShardsLoot>(comboShardKey, comboShardAmount));
    return loot;
}

LootList RollPotionCharges(const Units::UnitDefinition& definition)
{
    LootList charges;
    const auto roll = [&](int percent) {
        // Draws 0 to 99, so 25 percent succeeds on 0 to 24.
        if (Random().Range(0, 100) < percent)
            charges.push_back(std::make_shared<PotionChargeLoot>("health_potion", 1));
    };

    roll(Balance::PotionBalance::GetDropChance(definition.key, definition.rank));
    // A second, separate roll: a boss may carry two charges, one or none.
    if (definition.rank == Units::UnitRank::Boss)
        roll(Balance::PotionBalance::GetBonusDropChanceForBoss());
    return charges;
}

} // namespace Vardello
