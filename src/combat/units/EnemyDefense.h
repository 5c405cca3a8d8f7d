#pragma once

#include "combat/combos/CombatTechniques.h"

namespace Vardello::Units {

/// How much of a hit an enemy takes.
struct EnemyDefense {
    /// Scales all damage; 0 or less counts as 1.
    float multiplier = 1;
    /// The share of a technique's damage that is absorbed; a negative one is a weakness.
    float handsResistance = 0;
    float legsResistance = 0;
    float spinResistance = 0;
    float jumpResistance = 0;

    static EnemyDefense Default() { return {}; }
    /// "strong", "weak" or "neutral": the style of a defence icon.
    static const char* GetResistanceStyleKey(float resistance);

    /// 0 for no technique.
    float GetTechniqueResistance(Combat::CombatTechniques technique) const;
    /// True when the resistance, or weakness, is large enough to show.
    bool HasResistance(Combat::CombatTechniques technique) const;
    /// What is left of a hit of that technique.
    float Apply(Combat::CombatTechniques technique, float damage) const;
};

} // namespace Vardello::Units
