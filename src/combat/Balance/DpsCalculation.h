#pragma once

/// Estimates of damage over time, for the balance tools.
namespace Vardello::Balance::DpsCalculation {

struct DpsResult {
    float comboDamage = 0;
    float masteryMultiplier = 0;
    float critAvgMultiplier = 0;
    float precisionRate = 0;
    float effectiveDamagePerCombo = 0;
    float comboCycleTime = 0;
    float effectiveDPS = 0;
    float firstHitBonus = 0;
    float lifestealPercent = 0;
};

/// The share of hits that are precise.
float CalculatePrecisionRate(float attackRating, float evasionRating);
/// The stats' values averaged over a combo's strikes; 1 for a combo without any.
float CalculateTechniqueBonusFromValues(int handsStrikes, int legsStrikes, int spinStrikes, int jumpStrikes,
                                        float handsValue, float legsValue, float spinValue, float jumpValue);
/// One combo played over and over; critical hits, the first-hit bonus and lifesteal are left out.
DpsResult Calculate(float comboBaseDamage, float techniqueBonus, int masteryLevel, float comboCooldownSeconds,
                    float comboDurationSeconds, float playerAttackRating, float enemyEvasionRating);
/// The seconds to kill a group; infinite without damage.
float EstimateTTK(float effectiveDPS, float enemyHpMax, int enemyCount);

} // namespace Vardello::Balance::DpsCalculation
