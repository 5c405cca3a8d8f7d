#pragma once

#include "combat/combos/CombatTechniques.h"
#include "combat/units/HitInfo.h"

namespace Vardello {

class EnemyController;
class PlayerController;
namespace Combat {
class RuntimeCombo;
}

/// One hit on its way through Unit::TakeDamage: the rules that depend on who hits whom. It lives for that call only.
class IncomingHit {
public:
    IncomingHit(Unit* attacker, Unit& victim, const Combat::Strike* strike);

    /// The damage before the victim's defence. The precision roll is drawn before the critical one.
    float Roll(float amount);
    /// The sound and the floating number; fights without the player have neither.
    void Announce(float dealt) const;
    /// Heals an attacking player by the share that the combo steals.
    void StealLife(float dealt) const;
    HitInfo Describe(float dealt) const;

private:
    float RollPrecision();
    float RollCritical();
    float RankMultiplier() const;
    float DodgeMultiplier() const;

    Unit* attacker;
    Unit& victim;
    const Combat::Strike* strike;
    /// The same units, where they are of that class.
    PlayerController* attackingPlayer;
    const EnemyController* enemyVictim;
    bool victimIsPlayer;
    /// Set for the player's hits only.
    const Combat::RuntimeCombo* combo = nullptr;
    bool isPrecise = true;
    bool isCritical = false;
};

/// None without a strike.
Combat::CombatTechniques TechniqueOf(const Combat::Strike* strike);

} // namespace Vardello
