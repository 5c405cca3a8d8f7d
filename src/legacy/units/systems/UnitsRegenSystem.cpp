/*
 * Two separate deadlines, one for health and one for mana, decide each frame whether a tick is
 * due, and one pass over the unit cache serves both. Starting sets each deadline a full interval
 * ahead, so the first frame gives nothing. The static methods work out one tick for one unit; they
 * do not check for death, which the loop does before calling them.
 */
#include "legacy/units/systems/UnitsRegenSystem.h"

#include "engine/character/Character.h"
#include "engine/core/Time.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"

#include <algorithm>

namespace Content::Scripts::Systems {

void UnitsRegenSystem::OnStart()
{
    const float now = Engine::Time::Now();
    nextHealthRegenTime = now + healthRegenIntervalSeconds;
    nextManaRegenTime = now + manaRegenIntervalSeconds;
}

void UnitsRegenSystem::OnUpdate()
{
    const float now = Engine::Time::Now();
    // Both answers are fixed before the loop, so every unit of the pass gets the same ticks and
    // only the deadlines that were due move on.
    const bool healthTick = now >= nextHealthRegenTime;
    const bool manaTick = now >= nextManaRegenTime;
    if (!healthTick && !manaTick)
        return;
    for (Units::Unit* unit : Utils::CharacterUnitCache::Cache().Values()) {
        // A body that lies dead until it goes back to the pool must not come back to health.
        if (unit->Character().IsDead())
            continue;
        if (manaTick)
            RegenerateMana(*unit);
        if (healthTick)
            RegenerateHealth(*unit);
    }
    // A late frame gives one tick, not the ticks it missed.
    if (healthTick)
        nextHealthRegenTime = now + healthRegenIntervalSeconds;
    // The next tick counts from this frame: due at 2 with an interval of 1 but reached at 3.5, it
    // comes next at 4.5.
    if (manaTick)
        nextManaRegenTime = now + manaRegenIntervalSeconds;
}

void UnitsRegenSystem::RegenerateMana(Units::Unit& unit)
{
    const double max = unit.MaxMana();
    // At 95 of 100 with a gain of 8, the smaller value is 5 and mana ends at 100. The check also
    // keeps a unit above its maximum from losing mana, since the remainder would be negative.
    if (unit.Mana() < max)
        unit.SetMana(unit.Mana() +
                     std::min(unit.parameters.manaRegen + unit.parameters.intelligence, max - unit.Mana()));
}

void UnitsRegenSystem::RegenerateHealth(Units::Unit& unit)
{
    const double max = unit.MaxHealth();
    // Only health waits for the fight to end; mana has no such condition.
    if (!unit.HasActiveTarget() && unit.Health() < max)
        unit.SetHealth(unit.Health() +
                       std::min(unit.parameters.healthRegen + unit.parameters.stamina, max - unit.Health()));
}

} // namespace Content::Scripts::Systems
