/*
 * Estimates a combo's damage per second and the time it takes to kill a group. Calculate adds the
 * technique bonus to the base damage, scales the sum by mastery and precision, and divides it by
 * the length of one cycle. Its effectiveDPS is the figure that EstimateTTK expects. The functions
 * keep no state.
 */
#include "combat/Balance/DpsCalculation.h"

#include "combat/Balance/Balance.h"

#include <algorithm>
#include <limits>

namespace Vardello::Balance::DpsCalculation {

float CalculatePrecisionRate(float attackRating, float evasionRating)
{
    const float attack = 3 * std::max(attackRating, 0.f);
    // Equal ratings of 100 give 300 / 400 = 0.75. The small term prevents 0 / 0 when both ratings
    // are zero or less, and the rate is then 0.
    return attack / (attack + std::max(evasionRating, 0.f) + 0.0001f);
}

float CalculateTechniqueBonusFromValues(int handsStrikes, int legsStrikes, int spinStrikes, int jumpStrikes,
                                        float handsValue, float legsValue, float spinValue, float jumpValue)
{
    const int total = handsStrikes + legsStrikes + spinStrikes + jumpStrikes;
    if (total <= 0)
        return 1;
    // Multiplying by the float value first avoids integer division. Three hand strikes at 2 and
    // one leg strike at 6 give 1.5 + 1.5 = 3.
    const auto part = [total](int strikes, float value) { return strikes > 0 ? value * strikes / total : 0; };
    return part(handsStrikes, handsValue) + part(legsStrikes, legsValue) + part(spinStrikes, spinValue) +
           part(jumpStrikes, jumpValue);
}

DpsResult Calculate(float comboBaseDamage, float techniqueBonus, int masteryLevel, float comboCooldownSeconds,
                    float comboDurationSeconds, float playerAttackRating, float enemyEvasionRating)
{
    DpsResult result;
    result.comboDamage = comboBaseDamage + techniqueBonus;
    result.masteryMultiplier = 1 + MasteryBalance::GetDamageBonus({}, masteryLevel);
    result.precisionRate = CalculatePrecisionRate(playerAttackRating, enemyEvasionRating);

    // At a precision of 0.75 this is 0.75 + 0.3 * 0.25 = 0.825 of full damage.
    const float landed = result.precisionRate + CombatBalance::GrazeDamageMultiplier * (1 - result.precisionRate);
    result.effectiveDamagePerCombo = result.comboDamage * result.masteryMultiplier * landed;
    // The lower limit keeps the division below finite when cooldown and duration are both zero.
    result.comboCycleTime = std::max(0.001f, comboCooldownSeconds + comboDurationSeconds);
    result.effectiveDPS = result.effectiveDamagePerCombo / result.comboCycleTime;
    return result;
}

float EstimateTTK(float effectiveDPS, float enemyHpMax, int enemyCount)
{
    if (effectiveDPS <= 0)
        return std::numeric_limits<float>::infinity();
    return std::max(0.f, enemyCount * enemyHpMax / effectiveDPS);
}

} // namespace Vardello::Balance::DpsCalculation
