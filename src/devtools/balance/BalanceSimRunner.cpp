/*
 * Ties a simulated world to the scene's life cycle: creation registers the income rates and
 * secures a configuration, the start builds the world and its views, and each update advances the
 * world and passes on a snapshot. Two clocks are at work. Warm-up, duration and report follow the
 * time since the start, while the rates follow the world's own time, which runs at the configured
 * speed and can skip ahead.
 */
#include "devtools/balance/BalanceSimRunner.h"

#include "combat/combos/ComboData.h"
#include "combat/units/PlayerController.h"
#include "combat/units/RespawnPoint.h"
#include "devtools/LocalTime.h"
#include "devtools/balance/BalanceSimGhostCubesView.h"
#include "devtools/balance/BalanceSimOverlay.h"
#include "devtools/balance/BalanceSimReport.h"
#include "economy/shop/ShopBalance.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "world/root/GameManager.h"

namespace Vardello::BalanceSimulator {

using SlotTrainer::SlotSymbolNames;
using SlotTrainer::SlotTrainerStation;

namespace {

// The object's name stands in for an empty key. The world's ledgers are indexed by this key, so
// spawners that share one also share their engage and clear times.
SimSpawnerSettings SettingsOf(const Spawner& spawner)
{
    return {.key = spawner.spawnerKey.empty() ? spawner.Object().Name() : spawner.spawnerKey,
            .pos = spawner.Position(),
            .spawnInterval = spawner.spawnInterval,
            .maxAlive = spawner.maxAlive,
            .fillOnStart = spawner.fillOnStart,
            .stopSpawningAfterCleared = spawner.stopSpawningAfterCleared,
            .mode = spawner.mode,
            .clearCooldownSeconds = spawner.clearCooldownSeconds,
            .enemyParams = spawner.enemyParams};
}

// Tries the live player, then the first station, then the first spawner, and settles for the
// origin. The world's lists must be filled before the call, or the middle two are missed.
Vec3 StartingPoint(const BalanceSimWorld& world)
{
    if (const PlayerController* player = Service<PlayerController>::Get())
        return player->Position();
    if (!world.trainingStations.empty())
        return world.trainingStations.front().pos;
    return world.spawners.empty() ? Vec3(0) : world.spawners.front().pos;
}

float ExpOf(const StatDepend& exp, std::string_view statKey)
{
    const std::pair<std::string_view, float> stats[] = {{SlotSymbolNames::HANDS, exp.Hands},
                                                        {SlotSymbolNames::LEGS, exp.Legs},
                                                        {SlotSymbolNames::SPIN, exp.Spin},
                                                        {SlotSymbolNames::JUMP, exp.Jump},
                                                        {SlotSymbolNames::HP, exp.HP}};
    for (const auto& [key, amount] : stats)
        if (key == statKey)
            return amount;
    // An unknown key yields 0, which GetStatRpmValue treats like a stat without experience.
    return 0;
}

} // namespace

void BalanceSimRunner::BuildWorldFromScene(BalanceSimWorld& world)
{
    if (const GameManager* game = GameManager::Instance(); game && game->comboData)
        for (const auto& combo : game->comboData->entries)
            world.combos.RegisterComboDefinition(combo);
    if (world.cfg.useSceneSpawners)
        for (const Spawner* spawner : Scenes::FindAll<Spawner>())
            world.AddSpawner(SettingsOf(*spawner));
    // The values are copied once, so a station that changes level in the scene later does not
    // alter the simulated one.
    if (world.cfg.useSceneTrainingStations)
        for (const SlotTrainerStation* station : Scenes::FindAll<SlotTrainerStation>())
            world.trainingStations.push_back({station->StationKey(), station->Position(), station->Level(),
                                              static_cast<float>(station->EnergyConsume()),
                                              station->GetUnlockedSymbols()});

    const RespawnPoint* respawnPoint = Service<RespawnPoint>::Get();
    // Has to come after the spawners and stations are added, since it may pick one of them.
    world.player.pos = StartingPoint(world);
    // Without a respawn point the player comes back where it began.
    world.player.respawnPos = respawnPoint ? respawnPoint->Object().Position() : world.player.pos;
}

bool BalanceSimRunner::IsRunning() const
{
    // The duration counts from the start and includes the warm-up: with 10 seconds of warm-up and
    // a duration of 60, this is true for about 50 seconds.
    return world && HasWarmupFinished() && SecondsSinceStart() <= config->simulationDurationSeconds;
}

double BalanceSimRunner::GetGoldPerMinute() const
{
    return world ? PerMinute(world->gold) : 0;
}

double BalanceSimRunner::GetHpExpPerMinute() const
{
    return world ? PerMinute(world->trainingExp.HP) : 0;
}

float BalanceSimRunner::GetStatRpmValue(std::string_view statKey) const
{
    const float rate = world ? PerMinute(ExpOf(world->trainingExp, statKey)) : 0;
    // A rate of 0 can mean no world yet, too short a sample, an unknown key or no experience; each
    // leads to the fallback.
    return rate > 0 ? rate : Balance::ShopBalance::GetStatRpmFallback(statKey);
}

float BalanceSimRunner::PerMinute(double total) const
{
    constexpr float ShortestSample = 30;
    // Early totals would swing the rate wildly, and the limit also rules out a division by zero.
    // Past it, 90 gold in 45 seconds give 90 / 0.75 = 120 a minute.
    return world->time < ShortestSample ? 0 : static_cast<float>(total / (world->time / 60));
}

void BalanceSimRunner::OnCreate()
{
    // Registered before OnStart builds the world, which is why the rate getters check for a null
    // world.
    Service<Ads::IIncomeSimulator>::Set(this);
    // The other methods dereference config without a check, so it must be set from here on.
    if (!config) {
        Log::Warning("[BalanceSimRunner] No config assigned. Using in-memory defaults (changes won't persist).");
        config = std::make_shared<BalanceSimConfig>();
    }
}

void BalanceSimRunner::OnStart()
{
    startTime = Time::Now();
    // The world keeps a reference to this configuration, so the object must stay alive as long as
    // the world does.
    world = std::make_unique<BalanceSimWorld>(*config);
    BuildWorldFromScene(*world);

    // When this is skipped, overlay stays empty and OnUpdate has no overlay to feed.
    if (autoCreateOverlay && config->showOverlay) {
        overlay = Object().GetOrAdd<BalanceSimOverlay>();
        overlay->SetConfig(config);
    }
    if (config->showWorldGhostCubes) {
        ghostCubes = Object().GetOrAdd<BalanceSimGhostCubesView>();
        ghostCubes->SetConfig(config);
    }
}

void BalanceSimRunner::OnUpdate()
{
    // The lower bound turns a speed of 0 or less into a crawl, not a standstill or a step
    // backwards. At speed 5, a frame of 0.02 seconds advances the world by 0.1.
    const float dt = Time::UnscaledDelta() * std::max(config->simSpeed, 0.01f);
    if (HasWarmupFinished() && dt > 0)
        Advance(dt);

    // Taken after the advance, so the views show this frame's state, and during the warm-up too,
    // so that they have something to draw.
    const auto snapshot = BalanceSimSnapshot::Of(*world, HasWarmupFinished());
    if (overlay)
        overlay->SetSnapshot(snapshot);
    if (ghostCubes)
        ghostCubes->SetSnapshot(snapshot);
}

void BalanceSimRunner::Advance(float dt)
{
    // The report is written before the step, so this frame's progress is not in it.
    if (!reportExported && SecondsSinceStart() >= config->simulationDurationSeconds) {
        // One attempt only: a folder that cannot be written must neither flood the log nor hold up the world.
        reportExported = true;
        ExportReport();
    }
    // The longer of the two wins: with a dt of 0.1 and 2 uneventful seconds ahead, the world moves
    // 2 seconds at once. A skip of 0 leaves the normal step.
    world->Step(std::max(dt, world->GetFastForwardDelta(std::max(config->fastForwardMaxStepSeconds, 0.01f))));
}

void BalanceSimRunner::ExportReport() const
{
    const auto name =
        std::filesystem::path("Vardello") / "Logs" / fmt::format("balance_sim_report_{:%Y%m%d_%H%M%S}.txt", LocalNow());
    // File system errors derive from std::system_error, so a failed write ends in the log and the
    // simulation carries on. Other exceptions pass through.
    try {
        Files::ReplaceInside(Platform::DataFolder(), name, ReportText(*world));
        Log::Info("[BalanceSimRunner] Report exported to: {}", (Platform::DataFolder() / name).string());
    } catch (const std::system_error& error) {
        Log::Error("[BalanceSimRunner] Failed to write the report: {}", error.what());
    }
}

} // namespace Vardello::BalanceSimulator
