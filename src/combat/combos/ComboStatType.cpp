/*
 * Sorts combo stats into fractions and plain numbers; RuntimeCombo hands this function to its stat
 * container, and a stat not listed counts as plain.
 */
#include "combat/combos/ComboStatType.h"

#include "combat/stats/Stat.h"

namespace Vardello::Combat {

Stats::StatOutputType ComboStatTypeUtils::GetOutputType(ComboStatType type)
{
    switch (type) {
    case ComboStatType::CritChance:
    case ComboStatType::Lifesteal:
    case ComboStatType::FirstHitBonus:
    case ComboStatType::MasteryDamage:
        return Stats::StatOutputType::Percent;
    default:
        return Stats::StatOutputType::Value;
    }
}

} // namespace Vardello::Combat
