/*
 * Keeps the simulated player's timers, healing, revival and training gains. The configured base
 * values stay separate from the derived ones, which RecalculatePlayerDerivedStats works out from
 * them and the experience. AddExp does not do this itself, so gains show only after the next
 * recalculation.
 */
#include "devtools/balance/SimPlayer.h"

#include "combat/Balance/Balance.h"
#include "devtools/balance/SimMath.h"
#include "economy/potions/PotionBalance.h"

namespace Vardello::BalanceSimulator {

namespace PotionBalance = Balance::PotionBalance;

namespace {

constexpr float HpPerExp = 0.5f;
constexpr float DamageSharePerExp = 0.01f;
constexpr float ProgressionRating = 50;

} // namespace

SimPlayer::SimPlayer(const BalanceSimConfig& cfg)
    : baseHpMax(cfg.playerHpMax), baseAttackRating(cfg.playerAttackRating), baseEvasionRating(cfg.playerEvasionRating),
      attackCooldown(cfg.playerAttackCooldown), baseDamage(cfg.playerBaseDamage), moveSpeed(cfg.playerMoveSpeed),
      aggroRadius(cfg.playerAggroRadius), attackRadius(cfg.playerAttackRadius),
      potionCharges(PotionBalance::StartCharges)
{
    if (cfg.enableStatProgressionFromTraining)
        str.level = agi.level = dur.level = sp.level = 1;
    RecalculatePlayerDerivedStats(cfg);
}

void SimPlayer::MoveTowards(Vec3 target, float dt)
{
    pos = StepXZ(pos, target, moveSpeed * dt);
}

void SimPlayer::Tick(float dt)
{
    // deadRemaining is not among these timers; nothing in Tick runs it down.
    for (float* timer : {&trainingLockRemaining, &reviveLockRemaining, &reviveUntargetableRemaining, &nextAttackIn})
        CountDown(*timer, dt);

    if (potionRemaining <= 0 || IsDead())
        return;
    // Healing is spread evenly, adding up to about hpMax * HealPercent over HealDuration. Reaching
    // full health ends the potion early and forfeits the rest.
    hp = std::min(hp + hpMax * PotionBalance::HealPercent / PotionBalance::HealDuration * dt, hpMax);
    CountDown(potionRemaining, dt);
    if (hp >= hpMax)
        potionRemaining = 0;
}

void SimPlayer::TryDrinkPotion(float hpFraction)
{
    // The threshold is inclusive: 0.4 drinks at exactly 40% health. A running potion blocks
    // another, so no charge is spent on an overlap.
    if (IsDead() || HpFraction() > hpFraction || potionCharges <= 0 || potionRemaining > 0)
        return;
    --potionCharges;
    potionRemaining = PotionBalance::HealDuration;
}

void SimPlayer::Revive()
{
    hp = std::max(hpMax, 1.f);
    // A zero position stands for no respawn point, and the player then revives where it fell.
    if (respawnPos != Vec3(0))
        pos = respawnPos;
    DropTrainingSession();
    reviveLockRemaining = reviveUntargetableRemaining = Balance::PLAYER_REVIVE_IMMUNITY_DURATION;
    deadRemaining = 0;
}

void SimPlayer::DropTrainingSession()
{
    slotTrainerStationKey.clear();
    slotTrainerSpinsRemaining = 0;
}

void SimPlayer::AddExp(const StatDepend& exp)
{
    str.AddExp(exp.Hands);
    agi.AddExp(exp.Legs);
    dur.AddExp(exp.HP);
    // Spin and jump share one stat.
    sp.AddExp(exp.Spin + exp.Jump);
}

void SimPlayer::RecalculatePlayerDerivedStats(const BalanceSimConfig& cfg)
{
    const bool grows = cfg.enableStatProgressionFromTraining;
    hpMax = baseHpMax + (grows && cfg.progressionAffectsHpMax ? HpPerExp * dur.exp : 0);
    // Health is only ever lowered here; a higher maximum does not heal.
    hp = std::min(hp, hpMax);

    const bool ratingsAreFixed = grows && cfg.progressionAffectsRatings;
    attackRating = ratingsAreFixed ? ProgressionRating : baseAttackRating;
    evasionRating = ratingsAreFixed ? ProgressionRating : baseEvasionRating;

    if (grows && cfg.progressionAffectsDamage)
        baseDamage = cfg.playerBaseDamage * (1 + DamageSharePerExp * (str.exp + agi.exp + sp.exp));
}

} // namespace Vardello::BalanceSimulator
