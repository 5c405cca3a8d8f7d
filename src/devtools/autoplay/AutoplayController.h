#pragma once

#include "combat/units/CombatListeners.h"
#include "devtools/autoplay/Dodger.h"
#include "devtools/autoplay/Planner.h"
#include "devtools/autoplay/StuckDetector.h"
#include "devtools/autoplay/WindowClicker.h"

namespace Vardello::Autoplay {

/// A bot that plays the live game through the real player: it fights the next boss when it can win, trains when energy
/// is high, and otherwise farms.
class AutoplayController final : public Component, public AutoplayTuning, public IAutoplayBot {
public:
    enum class Phase { Off, PickTarget, Travel, Farm, GoTrain, Train, Escape, Dead };

    /// The scene's bot, or null.
    static AutoplayController* Instance() { return Service<AutoplayController>::Get(); }

    /// Starts or stops the bot. Stopping, or quitting while it runs, writes its report.
    void Toggle();
    /// Switches the speed-up off or on.
    void ToggleSpeed();
    /// The speed that the game has while the bot runs.
    float SpeedInForce() const { return applySpeedMultiplier ? speedMultiplier : 1; }
    /// Logs the report, writes it below the data folder, puts its path on the clipboard, and returns it.
    std::string DumpReport();

    void NotifyKill(EnemyController& enemy) override;
    float DodgeDamageFactor() const override { return running && dodger.IsDodging() ? dodgeDamageFloor : 1; }
    /// Where it is walking to, if anywhere.
    std::optional<Vec3> GetCurrentTargetPos() const;
    /// The phase's name for display.
    std::string PhaseLabel() const;

    bool startsRunning = false;

    // What it is doing and has done, for others to read.
    bool running = false;
    Phase phase = Phase::Off;
    Ref<PlayerController> player;
    Ref<Spawner> currentTarget;
    Ref<SlotTrainer::SlotTrainerStation> currentStation;
    int totalKills = 0;
    int totalDeaths = 0;
    int totalSpins = 0;
    int stuckCount = 0;
    std::map<Phase, float> phaseTime;
    Journal journal;
    Avoidance avoidance{*this};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroy() override;

    void ApplyTimeScale();
    void RestoreTimeScale();
    Planner Plan() const { return {*player, *this, avoidance}; }
    void ChangePhase(Phase next);
    /// Drops its spawner and station, and goes on to the phase.
    void GiveUp(Phase next = Phase::PickTarget);

    void TickGuards();
    void TryAutoHeal();
    void OnPlayerDied();
    void OnPlayerRevived();
    void AutoClickRevive();
    /// Escapes when the player gets nowhere, except while choosing a target or training.
    void TickStuckDetection();
    void TriggerEscape();

    void TickPhase();
    void TickPickTarget();
    void TravelTo(Spawner& spawner);
    bool IsTargetWorthwhile() const;
    void TickTravel();
    void TickFarm();
    bool TryFarmPreempt();
    void TryAttack(EnemyController& target);
    void TickGoTrain();
    void TickTrain();
    void TickEscape();

    Walker walker{player, journal};
    Dodger dodger{*this, walker, journal};
    StuckDetector stuckDetector{*this};
    WindowClicker windows;
    std::string lastDeathSpawnerKey;
    int consecutiveDeaths = 0;
    bool wasAlive = true;
    float savedTimeScale = 1;
    float lastPhaseEnterTime = 0;
    float lastKillTime = 0;
    /// When its last combo was still playing.
    float lastComboTime = 0;
    float lastFarmPreemptCheck = 0;
    float nextSpinAllowedAt = 0;
    float escapeUntil = 0;
    Vec3 escapeDir;
};

} // namespace Vardello::Autoplay
