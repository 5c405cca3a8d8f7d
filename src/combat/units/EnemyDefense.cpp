/*
 * Scales a hit by the enemy's general multiplier and by its resistance to the technique used.
 */
#include "combat/units/EnemyDefense.h"

#include <cmath>

namespace Vardello::Units {

using Combat::CombatTechniques;

const char* EnemyDefense::GetResistanceStyleKey(float resistance)
{
    // Exactly 0.25 is strong, 0.1 is neutral, and anything below 0 is weak.
    return resistance >= 0.25f ? "strong" : resistance < 0 ? "weak" : "neutral";
}

float EnemyDefense::GetTechniqueResistance(CombatTechniques technique) const
{
    switch (technique) {
    case CombatTechniques::Hands:
        return handsResistance;
    case CombatTechniques::Legs:
        return legsResistance;
    case CombatTechniques::Spin:
        return spinResistance;
    case CombatTechniques::Jump:
        return jumpResistance;
    default:
        return 0;
    }
}

bool EnemyDefense::HasResistance(CombatTechniques technique) const
{
    return std::abs(GetTechniqueResistance(technique)) > 0.01f;
}

float EnemyDefense::Apply(CombatTechniques technique, float damage) const
{
    // With multiplier 0.5 and resistance 0.25, a hit of 40 leaves 0.5 * 40 * 0.75 = 15. With
    // multiplier 1 and resistance -0.5 it grows to 60.
    return (multiplier > 0 ? multiplier : 1) * damage * (1 - GetTechniqueResistance(technique));
}

} // namespace Vardello::Units
