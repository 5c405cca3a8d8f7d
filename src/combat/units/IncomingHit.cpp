/*
 * Works out what a single hit does beyond the victim's own defence. The constructor sorts out who
 * is the player and who an enemy, and the other methods branch on that. Roll comes first, because
 * it settles whether the hit is precise and critical; Announce, StealLife and Describe then take
 * the damage finally dealt and report or use it.
 */
#include "combat/units/IncomingHit.h"

#include "combat/Balance/Balance.h"
#include "combat/combos/ComboExecutor.h"
#include "combat/units/CombatListeners.h"
#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/UnitKinds.h"
#include "engine/core/Random.h"
#include "foundation/text/FormatUtils.h"
#include "world/sound/SoundManager.h"

namespace Vardello {

using namespace Balance::CombatBalance;
using Combat::CombatTechniques;
using Combat::ComboStatType;

namespace {

float ComboStat(const Combat::RuntimeCombo* combo, ComboStatType type)
{
    return combo ? combo->StatValue(type) : 0;
}

} // namespace

CombatTechniques TechniqueOf(const Combat::Strike* strike)
{
    return strike ? strike->technique : CombatTechniques::None;
}

// The attacker may be null: the cast then gives null too, and the rules for the player's hits drop
// out.
IncomingHit::IncomingHit(Unit* attacker, Unit& victim, const Combat::Strike* strike)
    : attacker(attacker), victim(victim), strike(strike), attackingPlayer(dynamic_cast<PlayerController*>(attacker)),
      enemyVictim(dynamic_cast<EnemyController*>(&victim)), victimIsPlayer(IsPlayer(&victim))
{
    if (attackingPlayer && attackingPlayer->comboExecutor)
        combo = attackingPlayer->comboExecutor->CurrentCombo();
}

float IncomingHit::Roll(float amount)
{
    amount *= RollPrecision();
    amount *= RollCritical();
    return amount * RankMultiplier() * DodgeMultiplier();
}

float IncomingHit::RollPrecision()
{
    if (Unit::EnablePrecisionDamage() && attacker) {
        // With ratings of 30 and 30 this is 90 / (90 + 30), so 75 hits in 100 are precise. With
        // the roll switched off, or without an attacker, the hit stays precise.
        const float attack = 3 * attacker->GetAttackRating();
        isPrecise = Random().Value() < attack / (attack + victim.GetEvasionRating());
    }
    return isPrecise ? 1 : GrazeDamageMultiplier;
}

float IncomingHit::RollCritical()
{
    if (!attackingPlayer)
        return 1;

    const MainStatsXP& stats = attackingPlayer->stats;
    const float chance = stats.critChance.Value() * CritChancePerPoint + ComboStat(combo, ComboStatType::CritChance);
    // The cap applies to the sum of the player's stat and the combo's bonus. With no chance at
    // all, no random number is drawn.
    isCritical = chance > 0 && std::min(chance, MaxCritChance) > Random().Value();
    if (!isCritical)
        return 1;
    return stats.critDmg.Value() * CritDamagePerPoint + CritDamageBase +
           ComboStat(combo, ComboStatType::CritMultiplier);
}

float IncomingHit::RankMultiplier() const
{
    // Rank matters only when the player hits an enemy that has a definition.
    return attackingPlayer && enemyVictim && victim.definition ? GetTagDamageMultiplier(victim.definition->rank) : 1;
}

float IncomingHit::DodgeMultiplier() const
{
    const IAutoplayBot* bot = Service<IAutoplayBot>::Get();
    // The factor applies only while a bot is present, and only to an enemy's hits on the player.
    return bot && victimIsPlayer && IsEnemy(attacker) ? bot->DodgeDamageFactor() : 1;
}

void IncomingHit::Announce(float dealt) const
{
    if (!victimIsPlayer && !attackingPlayer)
        return;
    // Played before the texts are looked up, so the sound does not depend on them.
    Sound::PlayOneShot(victimIsPlayer ? Sound::SoundNames::COMBAT_HIT_PLAYER : Sound::SoundNames::COMBAT_HIT);

    ICombatTexts* texts = Service<ICombatTexts>::Get();
    if (!texts)
        return;
    if (victimIsPlayer) {
        texts->SpawnDamageReceived(RoundToInt(dealt));
        return;
    }

    const CombatTechniques technique = TechniqueOf(strike);
    // Left empty when the resistance is too small to show, so that the text can tell this from a
    // real value.
    std::optional<float> resistance;
    if (enemyVictim && enemyVictim->defense.HasResistance(technique))
        resistance = enemyVictim->defense.GetTechniqueResistance(technique);
    texts->SpawnDamageDealt(RoundToInt(dealt), isCritical, technique, resistance);
}

void IncomingHit::StealLife(float dealt) const
{
    // Without a combo the share is 0, and a combo is set only for a player's hit. The first test
    // below therefore also guards the pointer in the second, and their order must stay.
    const float share = ComboStat(combo, ComboStatType::Lifesteal);
    // A travelling area may land after its caster has died, and must not raise the dead.
    if (share <= 0 || !attackingPlayer->IsAlive())
        return;

    const float heal = dealt * share;
    // A hit of 40 with a share of 0.2 heals 8, but a player at 95 of 100 stops at 100.
    attackingPlayer->SetHp(std::min(attackingPlayer->Hp() + heal, attackingPlayer->hpMax.Value()));
    if (ICombatTexts* texts = Service<ICombatTexts>::Get())
        texts->SpawnHeal("+" + FormatUtils::Format(heal, -1), std::nullopt, {});
}

HitInfo IncomingHit::Describe(float dealt) const
{
    // The values are matched by position, so their order must follow the fields of HitInfo.
    return {isPrecise, attacker, victim, strike, dealt, combo ? combo->Key() : std::string()};
}

} // namespace Vardello
