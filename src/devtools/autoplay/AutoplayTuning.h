#pragma once

namespace Vardello::Autoplay {

/// How the bot plays. Times are seconds of scaled time, and lengths metres.
struct AutoplayTuning {
    /// Travel ends this far outside a spawner's radius.
    float arriveSlack = 2;
    /// The shares of hit points at which it drinks, and of energy at which it trains.
    float healThreshold = 0.35f;
    float trainEnergyThreshold = 0.7f;
    float spinCooldownSec = 1.5f;

    /// How long it keeps away from a place after trouble there, and after so many deaths in a row.
    float softAvoidSec = 90;
    float hardAvoidSec = 300;
    int maxDeathsBeforeBan = 3;
    /// The same two for the boss that opens the next zone.
    float bossUnlockSoftCooldown = 30;
    float bossUnlockHardCooldown = 60;
    /// It takes on a boss once so many seconds of its damage come to so many times the boss's hit points.
    float bossReadyWindowSec = 30;
    float bossReadySafety = 1.2f;
    /// It gives a spawner up after this long without a kill; 0 is never.
    float farmNoKillTimeoutSec = 120;

    /// The chance to dodge is these two plus the player's evasion over the divisor.
    float dodgeBaseChance = 0.65f;
    float aoeDodgeBoost = 0.3f;
    float evasionToChanceDivisor = 300;
    /// The share of a hit that still lands during a dodge.
    float dodgeDamageFloor = 0.3f;
    /// How long after one combo it starts the next, and whether it presses only the first slot's rather than the
    /// strongest that is ready.
    float reactionSec = 0;
    bool plainCombos = false;

    /// It is stuck after stuckTimeout of checks in each of which it tried to walk and got less than stuckThreshold.
    float stuckCheckInterval = 0.5f;
    float stuckThreshold = 0.5f;
    float stuckTimeout = 2;
    float escapeDuration = 1;
    float badCellRadius = 3;
    float badCellTtlSec = 60;

    /// How long it leaves a window on the screen before it presses on, in unscaled seconds.
    float readingTimeSec = 0.3f;
    float speedMultiplier = 5;
    bool applySpeedMultiplier = true;
};

/// How someone new to the game plays: he presses the first button, and a moment late, seldom steps out of a blow's
/// way, and drinks his potion only once he is nearly down. The rest is as the bot plays.
inline AutoplayTuning NewcomerPace()
{
    AutoplayTuning newcomer;
    newcomer.reactionSec = 1.5f;
    newcomer.plainCombos = true;
    newcomer.dodgeBaseChance = 0;
    newcomer.aoeDodgeBoost = 0;
    newcomer.healThreshold = 0.15f;
    return newcomer;
}

} // namespace Vardello::Autoplay
