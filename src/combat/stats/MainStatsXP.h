#pragma once

#include "combat/stats/StatXP.h"

namespace Vardello {

/// The player's eight main stats. They read 0 until Initialize.
class MainStatsXP {
public:
    StatXP hands{Stats::MainStatType::Hands};
    StatXP legs{Stats::MainStatType::Legs};
    StatXP spin{Stats::MainStatType::Spin};
    StatXP jump{Stats::MainStatType::Jump};
    StatXP hp{Stats::MainStatType::HP};
    StatXP critChance{Stats::MainStatType::CritChance};
    StatXP critDmg{Stats::MainStatType::CritDmg};
    StatXP moveSpeed{Stats::MainStatType::MoveSpeed};

    /// Binds the config's entries, if there is one, and loads the saved experience.
    void Initialize(const Stats::MainStatsConfig* config);

    /// Null for NONE.
    StatXP* GetByType(Stats::MainStatType type);
    const StatXP* GetByType(Stats::MainStatType type) const;
    /// Null for None.
    StatXP* GetByTechnique(Combat::CombatTechniques technique);
    const StatXP* GetByTechnique(Combat::CombatTechniques technique) const;
};

} // namespace Vardello
