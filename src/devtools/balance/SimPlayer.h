#pragma once

#include "combat/combos/StatDepend.h"
#include "devtools/balance/BalanceSimConfig.h"
#include "devtools/balance/SimStatXP.h"

namespace Vardello::BalanceSimulator {

/// The simulated player: a point with hit points, timers and four experience tracks.
struct SimPlayer {
    explicit SimPlayer(const BalanceSimConfig& cfg);

    bool IsDead() const { return hp <= 0; }
    float HpFraction() const { return hpMax > 0 ? hp / hpMax : 1; }
    /// False for a moment after a revival.
    bool IsTargetable() const { return reviveUntargetableRemaining <= 0; }
    bool IsInTrainingSession() const { return slotTrainerSpinsRemaining > 0 && !slotTrainerStationKey.empty(); }

    void MoveTowards(Vec3 target, float dt);
    /// Runs down the timers, and lets a potion heal.
    void Tick(float dt);
    /// Drinks, if it is alive, hurt down to that fraction, not healing already, and has a charge.
    void TryDrinkPotion(float hpFraction);
    void Revive();
    void DropTrainingSession();
    void AddExp(const StatDepend& exp);
    /// Works out hpMax, the ratings and baseDamage from the experience. It never heals.
    void RecalculatePlayerDerivedStats(const BalanceSimConfig& cfg);

    Vec3 pos{};
    /// The origin stands for none: the player then revives where it died.
    Vec3 respawnPos{};
    float baseHpMax;
    float baseAttackRating;
    float baseEvasionRating;
    float hpMax = baseHpMax;
    float hp = baseHpMax;
    float attackRating = baseAttackRating;
    float evasionRating = baseEvasionRating;
    float attackCooldown;
    /// Per hit, before the combo multiplier.
    float baseDamage;
    float moveSpeed;
    float aggroRadius;
    float attackRadius;
    float nextAttackIn = 0;

    int potionCharges;
    /// Above 0 while a potion heals.
    float potionRemaining = 0;
    float deadRemaining = 0;
    float reviveUntargetableRemaining = 0;
    float reviveLockRemaining = 0;

    float trainingLockRemaining = 0;
    float nextTrainingAllowedAt = 0;
    /// Fed by Hands, by Legs, by HP, and by Spin and Jump together.
    SimStatXP str, agi, dur, sp;
    int slotTrainerSpinsRemaining = 0;
    std::string slotTrainerStationKey;
};

} // namespace Vardello::BalanceSimulator
