#pragma once

#include "combat/combos/CombatTechniques.h"
#include "combat/stats/MainStatType.h"
#include "engine/core/Curve.h"

#include <vector>

namespace Vardello::Stats {

/// The authored data of one main stat.
struct MainStatEntry {
    MainStatType statType = MainStatType::NONE;
    /// Design targets by level; play does not read them.
    Engine::Curve valueCurve{{1, 1}, {25, 8}, {50, 25}, {75, 55}, {100, 100}};
    Engine::Curve expCurve{{1, 50}, {20, 300}, {50, 2000}, {100, 20000}};

    /// None for a stat that is no technique.
    Combat::CombatTechniques ToCombatTechnique() const;
};

struct MainStatsConfig {
    std::vector<MainStatEntry> entries;
};

} // namespace Vardello::Stats
