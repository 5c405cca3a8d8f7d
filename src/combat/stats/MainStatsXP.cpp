/*
 * Finds a player's stat by type or technique and prepares all eight for play. Technique lookups go
 * through the type lookup, and the mutable overloads through the const ones, so the list in
 * GetByType is the single place that maps a type to its member.
 */
#include "combat/stats/MainStatsXP.h"

#include <utility>

namespace Vardello {

using Stats::MainStatType;

void MainStatsXP::Initialize(const Stats::MainStatsConfig* config)
{
    // Binding comes first because loading raises OnChangeExp, and a listener may then ask for
    // Technique.
    if (config)
        for (const Stats::MainStatEntry& entry : config->entries)
            if (StatXP* stat = GetByType(entry.statType))
                stat->BindConfig(entry);

    for (const MainStatType type : Stats::MainStatTypeOptions::AllPlayable)
        GetByType(type)->LoadFromSave(true);
}

const StatXP* MainStatsXP::GetByType(MainStatType type) const
{
    for (const StatXP* stat : {&hands, &legs, &spin, &jump, &hp, &critChance, &critDmg, &moveSpeed})
        if (stat->StatType() == type)
            return stat;
    return nullptr;
}

StatXP* MainStatsXP::GetByType(MainStatType type)
{
    return const_cast<StatXP*>(std::as_const(*this).GetByType(type));
}

const StatXP* MainStatsXP::GetByTechnique(Combat::CombatTechniques technique) const
{
    // The two enumerations number the techniques alike.
    return technique <= Combat::CombatTechniques::Jump ? GetByType(static_cast<MainStatType>(technique)) : nullptr;
}

StatXP* MainStatsXP::GetByTechnique(Combat::CombatTechniques technique)
{
    return const_cast<StatXP*>(std::as_const(*this).GetByTechnique(technique));
}

} // namespace Vardello
