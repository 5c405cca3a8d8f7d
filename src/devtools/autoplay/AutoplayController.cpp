// The bot's frame driver and its guards; the steps of its phases are in AutoplayPhases.cpp.
#include "devtools/autoplay/AutoplayController.h"

#include "combat/states/UnitStates.h"
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "devtools/autoplay/AutoplayReport.h"
#include "economy/potions/HealthPotion.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "foundation/services/EnumNames.h"
#include "ui/hud/windows/DeathWindow.h"

namespace Vardello::Autoplay {

void AutoplayController::OnCreate()
{
    // Registered under two types: Instance() finds the bot by its own class, and other code can
    // reach it through the interface alone.
    Service<AutoplayController>::Set(this);
    Service<IAutoplayBot>::Set(this);
}

void AutoplayController::OnStart()
{
    if (startsRunning && !running)
        Toggle();
}

void AutoplayController::OnQuit()
{
    // Toggle stops the bot here, which also writes the report and clears the running flag, so a
    // later OnDestroy does not restore the speed again.
    if (running)
        Toggle();
}

void AutoplayController::OnDestroy()
{
    if (running)
        RestoreTimeScale();
}

void AutoplayController::Toggle()
{
    running = !running;
    if (running) {
        // The counters go on from where they stood, so the time for which it was off is left out of the uptime.
        journal.sessionStartTime += Time::Now() - lastPhaseEnterTime;
        ApplyTimeScale();
        // This must follow the sum above, because the change of phase overwrites
        // lastPhaseEnterTime, which has held the moment of the last stop. Stopped at 100 s and
        // started again at 160 s, the bot moves its session start on by 60 s.
        GiveUp();
    } else {
        RestoreTimeScale();
        GiveUp(Phase::Off);
        walker.StopAgent();
        DumpReport();
    }
}

void AutoplayController::ToggleSpeed()
{
    // The old speed is restored before the flag flips, since both helpers act according to the
    // flag. Flipped first, switching off would leave the multiplied speed in force.
    if (running)
        RestoreTimeScale();
    applySpeedMultiplier = !applySpeedMultiplier;
    if (running)
        ApplyTimeScale();
    journal.Log("ap", "speed × " + FormatNumber(SpeedInForce(), "0.#"));
}

void AutoplayController::ApplyTimeScale()
{
    savedTimeScale = Time::DeveloperSpeed();
    if (applySpeedMultiplier)
        Time::SetDeveloperSpeed(speedMultiplier);
}

void AutoplayController::RestoreTimeScale()
{
    if (applySpeedMultiplier)
        Time::SetDeveloperSpeed(savedTimeScale);
}

std::string AutoplayController::DumpReport()
{
    const std::string report = BuildReportMarkdown(*this);
    Log::Info(report);
    // The report is logged even when it cannot be written; the clipboard changes only once there
    // is a file.
    if (const auto file = WriteReportToDisk(report)) {
        Platform::SetClipboard(file->string());
        Log::Info("[Autoplay] report saved: {} (path copied to clipboard)", file->string());
        journal.Log("report", file->filename());
    }
    return report;
}

void AutoplayController::NotifyKill(EnemyController&)
{
    if (!running)
        return;
    ++totalKills;
    lastKillTime = Time::Now();
}

std::optional<Vec3> AutoplayController::GetCurrentTargetPos() const
{
    if (phase == Phase::Travel && currentTarget)
        return currentTarget->Position();
    if (phase == Phase::GoTrain && currentStation)
        return currentStation->Position();
    return std::nullopt;
}

std::string AutoplayController::PhaseLabel() const
{
    // Only the first letter is lowered: PickTarget becomes "pickTarget".
    const std::string name(EnumNames<Phase>::GetName(phase));
    return ToLower(name.substr(0, 1)) + name.substr(1);
}

void AutoplayController::ChangePhase(Phase next)
{
    // Stores the new phase and compares the old one in one step. Entering the current phase again
    // leaves its timers and path alone.
    if (std::exchange(phase, next) == next)
        return;
    lastPhaseEnterTime = Time::Now();
    // A long walk or a training is no sign that this spawner yields nothing.
    if (next == Phase::Farm)
        lastKillTime = Time::Now();
    stuckDetector.ResetTimer();
    walker.ForgetPath();
    // Lifts a stop that the previous phase may have left on the agent. The player is still null
    // when the bot is started before its first running update.
    if (player)
        player->SetAgentStopped(false);
}

void AutoplayController::GiveUp(Phase next)
{
    currentTarget = nullptr;
    currentStation = nullptr;
    ChangePhase(next);
}

void AutoplayController::OnUpdate()
{
    if (!running)
        return;
    player = Service<PlayerController>::Get();
    if (!player)
        return;
    // The frame counts towards the phase it began in, before a death or the guards can change it.
    phaseTime[phase] += Time::Delta();
    // Comparing with the last known state makes each handler run once per change, not on every
    // frame.
    if (player->IsAlive() != wasAlive) {
        wasAlive = player->IsAlive();
        wasAlive ? OnPlayerRevived() : OnPlayerDied();
    }
    if (phase == Phase::Dead)
        return AutoClickRevive();
    // A frame given up here runs neither the guards nor the phase, so standing still behind a
    // window is not checked as being stuck.
    if (windows.Tick(readingTimeSec) || player->IsMovementBlocked() || Time::IsPaused())
        return;
    // Guards go first and may change the phase; TickPhase then already acts on the new one in this
    // frame.
    TickGuards();
    TickPhase();
}

void AutoplayController::TickGuards()
{
    avoidance.CleanupBadCells();
    dodger.CleanupDodgeCache();
    TryAutoHeal();
    // A dodge's destination would otherwise go on pulling against the path.
    if (!dodger.TryGlobalDodge(*player) && !dodger.IsDodging())
        player->HaltAndForgetPath();
    TickStuckDetection();
}

void AutoplayController::TickStuckDetection()
{
    if (phase != Phase::PickTarget && phase != Phase::Train && stuckDetector.Check(player->Position(), walker))
        TriggerEscape();
}

void AutoplayController::TryAutoHeal()
{
    Potions::HealthPotion* potion = player->healthPotion.get();
    // The check on hpMax also keeps the division below from dividing by zero.
    if (!potion || potion->IsHealing() || player->hpMax.Value() <= 0)
        return;
    if (const double ratio = player->Hp() / player->hpMax.Value(); ratio <= healThreshold && potion->CanUse(player)) {
        potion->Use(player);
        journal.Log("heal", FormatNumber(ratio, "0%"));
    }
}

void AutoplayController::OnPlayerDied()
{
    ++totalDeaths;
    // A death marks the cell with 2, whereas getting stuck marks it with 1.
    avoidance.MarkBadCell(player->Position(), 2);
    if (!currentTarget || currentTarget->spawnerKey.empty()) {
        journal.Log("death", "no target");
        return GiveUp(Phase::Dead);
    }

    // This refers to the spawner's own string, so the target is dropped only at the end, when the
    // key is no longer needed.
    const std::string& key = currentTarget->spawnerKey;
    // Counts deaths in a row at one spawner: A, A, B gives 1, 2, 1.
    consecutiveDeaths = std::exchange(lastDeathSpawnerKey, key) == key ? consecutiveDeaths + 1 : 1;
    const bool banned = consecutiveDeaths >= maxDeathsBeforeBan;
    const bool bossRetry = Plan().GetNextUnlockBoss() == currentTarget;
    // The boss to be unlocked next has its own pair of cooldowns, and other spawners use the
    // general pair. In each pair the hard value applies once the ban limit is reached.
    const float seconds =
        bossRetry ? (banned ? bossUnlockHardCooldown : bossUnlockSoftCooldown) : (banned ? hardAvoidSec : softAvoidSec);
    avoidance.Avoid(*currentTarget, seconds);
    journal.Log(bossRetry ? "boss_retry" : "death",
                fmt::format("{} ({}×) → {}s", key, consecutiveDeaths, FormatNumber(seconds, "0")));
    // Reset after the log line, which still shows the count reached. The next death at this
    // spawner then starts again from 1.
    if (banned)
        consecutiveDeaths = 0;
    GiveUp(Phase::Dead);
}

void AutoplayController::OnPlayerRevived()
{
    // The target and station were already dropped at the death, so changing the phase is enough.
    ChangePhase(Phase::PickTarget);
    journal.Log("revive", "");
}

void AutoplayController::AutoClickRevive()
{
    UI::DeathWindow* window = Service<UI::DeathWindow>::Get();
    // Called on every frame of the Dead phase, so it simply waits until the window is showing.
    // OnUpdate notices the revival itself when the player is alive again.
    if (!window || !window->Object().IsActiveInHierarchy())
        return;
    player->ForceChangeState(States::UnitStates::Review);
    window->Close();
    journal.Log("ap", "auto-revive");
}

void AutoplayController::TriggerEscape()
{
    const Vec3 here = player->Position();
    const std::string spot = FormatNumber(here.x, "0.#") + "," + FormatNumber(here.z, "0.#");
    ++stuckCount;
    avoidance.MarkBadCell(here, 1);
    // Both have to be marked before GiveUp clears them.
    if (currentTarget)
        avoidance.Avoid(*currentTarget, softAvoidSec);
    if (currentStation)
        avoidance.Avoid(*currentStation, softAvoidSec);

    // The warp is tried only when the detector reports a trap here. If it fails, the ordinary
    // escape below follows. The log names the spot left behind, since that was noted before the
    // warp.
    if (stuckDetector.IsTrappedAt(here) && TryWarpToSafeSpot(*player)) {
        stuckDetector.ForgetTrap();
        journal.Log("stuck_warp", fmt::format("#{} warped out of {}", stuckCount, spot));
        return GiveUp();
    }
    // A random turn about the vertical axis keeps the escape direction level.
    escapeDir = Euler(0, Random().Range(-180.f, 180.f), 0) * Axis::Forward;
    escapeUntil = Time::Now() + escapeDuration;
    GiveUp(Phase::Escape);
    journal.Log("stuck", fmt::format("#{} at {}", stuckCount, spot));
}

} // namespace Vardello::Autoplay
