/*
 * Runs one tick of the bot's current phase. TickPickTarget chooses between a boss, a training
 * station and a scored spawner; a spawner leads through Travel to Farm, a station through GoTrain
 * to Train. The first pair of phases shares currentTarget and the second currentStation, and each
 * handler checks its own again on every tick, ending through GiveUp when it is gone or the work is
 * done. Most handlers dereference player unchecked, so it must be set before TickPhase is called.
 */
#include "combat/combos/ComboExecutor.h"
#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "devtools/autoplay/AutoplayController.h"
#include "devtools/autoplay/Loadout.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"

namespace Vardello::Autoplay {

namespace {

constexpr float IdleReportInterval = 2;
constexpr float StrikingDistance = 3.5f;
constexpr float PreemptCheckInterval = 0.5f;
constexpr float ShortestFarm = 15;
constexpr float StationDistance = 4;
constexpr float StationTouchDistance = 0.75f;
constexpr float SpinRetryDelay = 0.25f;
constexpr float EscapeLookAhead = 4;

// Near the centre or near the collider's surface is enough. The second test serves wide stations:
// with a surface 6 m from the centre, a player at 6.5 m fails the first test but stands only 0.5 m
// from the collider.
bool IsAt(const SlotTrainer::SlotTrainerStation& station, Vec3 position)
{
    const Collider* collider = station.Object().FindInChildren<Collider>();
    return Distance(position, station.Position()) <= StationDistance ||
           (collider && Distance(collider->ClosestPoint(position), position) <= StationTouchDistance);
}

} // namespace

// The switch has no default, so a phase added to the enum does nothing until it gets a case here.
void AutoplayController::TickPhase()
{
    switch (phase) {
    case Phase::PickTarget:
        return TickPickTarget();
    case Phase::Travel:
        return TickTravel();
    case Phase::Farm:
        return TickFarm();
    case Phase::GoTrain:
        return TickGoTrain();
    case Phase::Train:
        return TickTrain();
    case Phase::Escape:
        return TickEscape();
    case Phase::Off:
    case Phase::Dead:
        return;
    }
}

// The order of the branches is the priority: a boss that can be fought beats training, and
// training beats an ordinary spawner. When training is due but no station can be picked, the
// choice falls through to the spawners.
void AutoplayController::TickPickTarget()
{
    const Planner plan = Plan();
    if (Spawner* boss = plan.BossToFight()) {
        TravelTo(*boss);
        journal.Log("target_boss", boss->spawnerKey + " ready");
    } else if (auto* station = plan.ShouldTrain() ? plan.TryPickStation() : nullptr) {
        currentStation = station;
        ChangePhase(Phase::GoTrain);
        journal.Log("goTrain", station->stationKey);
    } else if (Spawner* spawner = plan.TryPickScoredSpawner()) {
        TravelTo(*spawner);
        journal.Log("target", spawner->spawnerKey);
    } else if (Time::Now() - lastPhaseEnterTime > IdleReportInterval) {
        // The phase's entry time doubles as the timer of the idle report, so the line appears
        // about every 2 seconds rather than on every tick.
        lastPhaseEnterTime = Time::Now();
        journal.Log("idle", "no viable target");
    }
}

void AutoplayController::TravelTo(Spawner& spawner)
{
    currentTarget = spawner;
    ChangePhase(Phase::Travel);
}

// The null test comes first because the other two dereference the target.
bool AutoplayController::IsTargetWorthwhile() const
{
    return currentTarget && currentTarget->AliveCount() > 0 && !currentTarget->IsOnClearCooldown();
}

void AutoplayController::TickTravel()
{
    if (!IsTargetWorthwhile())
        return GiveUp();
    walker.EnsurePathFresh(currentTarget->Position());
    // With a radius of 6 and a slack of 2, farming starts 8 m from the spawner's position.
    if (Distance(player->Position(), currentTarget->Position()) <= currentTarget->radius + arriveSlack)
        ChangePhase(Phase::Farm);
    else
        walker.StepAlongPath();
}

void AutoplayController::TickFarm()
{
    if (!IsTargetWorthwhile() || TryFarmPreempt())
        return GiveUp();
    // A timeout of 0 switches this check off.
    if (farmNoKillTimeoutSec > 0 && Time::Now() - lastKillTime > farmNoKillTimeoutSec) {
        // A spawner without a key cannot be kept away from, so there is nothing to note either.
        if (!currentTarget->spawnerKey.empty()) {
            avoidance.Avoid(*currentTarget, softAvoidSec);
            journal.Log("farm_stall", fmt::format("{} — {}s no kill", currentTarget->spawnerKey,
                                                  FormatNumber(farmNoKillTimeoutSec, "0")));
        }
        return GiveUp();
    }

    EnemyController* enemy = Plan().NearestEnemy();
    // While a dodge is under way the code below must not run, since its walking orders would
    // compete with the dodge's.
    if (!enemy || dodger.IsDodging())
        return;
    if (Distance(player->Position(), enemy->Object().Position()) <= StrikingDistance) {
        walker.StopAgent();
        TryAttack(*enemy);
    } else {
        // The enemy is out of reach, so a running combo is dropped before the chase, and the path
        // is aimed anew at the enemy's present position on each tick.
        player->CancelCombo();
        walker.ReleaseAgent();
        walker.SetPathTarget(enemy->Object().Position());
        walker.StepAlongPath();
    }
}

// Tells whether something better than the current farm has come up, and logs what. It only
// answers; TickFarm does the leaving. A farm entered at 100 s cannot be interrupted before 115 s,
// and after that the plan is consulted only about twice a second.
bool AutoplayController::TryFarmPreempt()
{
    if (Time::Now() - lastFarmPreemptCheck <= PreemptCheckInterval)
        return false;
    lastFarmPreemptCheck = Time::Now();
    if (Time::Now() - lastPhaseEnterTime < ShortestFarm)
        return false;

    const Planner plan = Plan();
    // The boss being farmed right now must not count as a reason to leave it.
    if (const Spawner* boss = plan.BossToFight(); boss && boss != currentTarget)
        journal.Log("farm_preempt", "→ boss " + boss->spawnerKey);
    else if (plan.ShouldTrain() && plan.TryPickStation())
        journal.Log("farm_preempt", "→ train");
    else
        return false;
    return true;
}

void AutoplayController::TryAttack(EnemyController& target)
{
    if (!player->comboExecutor)
        return;
    if (player->IsPlayingCombo()) {
        // Stamped on every tick while a combo plays, so reactionSec runs from the combo's end and
        // not from its start. With 1.5, a combo last seen playing at 20 s allows the next at 21.5
        // s.
        lastComboTime = Time::Now();
        return;
    }
    if (Time::Now() - lastComboTime < reactionSec)
        return;
    if (Combat::RuntimeCombo* combo = plainCombos ? FirstSlotReadyCombo(*player) : BestReadyCombo(*player))
        player->comboExecutor->StartCombo(combo, &target);
}

void AutoplayController::TickGoTrain()
{
    if (!currentStation)
        return GiveUp();
    walker.EnsurePathFresh(currentStation->Position());
    if (!IsAt(*currentStation, player->Position()))
        return walker.StepAlongPath();

    ChangePhase(Phase::Train);
    // Clears a wait left from an earlier visit, so the first spin is not held back.
    nextSpinAllowedAt = 0;
    const float distance = Distance(player->Position(), currentStation->Position());
    journal.Log("goTrain_ok", currentStation->stationKey + " dist=" + FormatNumber(distance, "0.#"));
}

// Spins once per cooldown for as long as the player can pay the station's energy price. The tick
// that finds too little energy spends on upgrades instead and ends the phase.
void AutoplayController::TickTrain()
{
    if (!currentStation)
        return GiveUp();
    if (Time::Now() < nextSpinAllowedAt)
        return;
    if (player->CanSpendEnergy(static_cast<float>(currentStation->EnergyConsume()))) {
        const auto result = currentStation->TrySpin(*player);
        if (result) {
            currentStation->ApplyRewards(*result, *player);
            ++totalSpins;
        }
        // A spin that gave no result is tried again after 0.25 s instead of the full cooldown, and
        // is not counted.
        nextSpinAllowedAt = Time::Now() + (result ? spinCooldownSec : SpinRetryDelay);
        return;
    }

    journal.Log("train_done", "energy " + FormatNumber(player->Energy(), "0"));
    const int combos = AutoUpgradeCombos(*player);
    const int stations = AutoUpgradeStations();
    if (combos > 0 || stations > 0)
        journal.Log("auto_upgrade", fmt::format("combos={} stations={}", combos, stations));
    GiveUp();
}

void AutoplayController::TickEscape()
{
    // The goal is taken from the player's current position each tick, so it keeps moving ahead of
    // him until the time is up.
    if (Time::Now() < escapeUntil)
        walker.MoveToward(player->Position() + escapeDir * EscapeLookAhead);
    else
        GiveUp();
}

} // namespace Vardello::Autoplay
