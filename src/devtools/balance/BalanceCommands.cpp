/*
 * Turns the live scene into the calculator's input and prints its answer. Each run of the console
 * action takes a new snapshot of the player and of the scene's spawners, works out the progression
 * and logs a line for each row. Between runs only the locations and the tempo are kept.
 */
#include "devtools/balance/BalanceCommands.h"

#include "combat/units/PlayerController.h"
#include "devtools/balance/BalanceCalculator.h"
#include "devtools/console/DevConsole.h"
#include "engine/scene/Scenes.h"

namespace Vardello::BalanceEditor {

namespace {

SpawnerLookup SceneSpawners()
{
    SpawnerLookup lookup;
    // Spawners that share a key collapse into one entry, and the last one found wins.
    for (const Spawner* spawner : Scenes::FindAll<Spawner>())
        lookup[spawner->spawnerKey] =
            SpawnerSnapshot::FromParams(spawner->spawnerKey, spawner->enemyParams, spawner->maxAlive,
                                        spawner->spawnInterval, spawner->mode, spawner->clearCooldownSeconds);
    return lookup;
}

void LogProgression(const std::vector<LocationDefinition>& locations, const TempoVariant& tempo)
{
    const auto player = PlayerSnapshot::Of(Service<PlayerController>::Require());
    Log::Info("[Balance] Progression at tempo {}, with {} equipped", tempo.name, player.equippedCombos.size());
    const auto rows = BalanceCalculator::AnalyzeProgression(player, locations, SceneSpawners(), tempo);
    // The display name comes from the location with the same index, so the rows must keep the
    // order and number of the locations.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ProgressionRow& row = rows[i];
        Log::Info("[Balance] {}. {}: {:.0f}s of {:.0f}s ({:+.0f}) {} | DPS {:.1f} -> {:.1f} | HP {:.0f} -> {:.0f} | "
                  "gold {:.0f}, energy {:.0f}, shards {:.0f}, exp {:.0f}",
                  row.order, locations[i].displayName, row.clearTime, row.target, row.delta,
                  row.flag.empty() ? "OK" : row.flag, row.dpsAtEntry, row.dpsAfter, row.hpAtEntry, row.hpAfter,
                  row.goldGained, row.energyGained, row.shardsGained, row.expGainedFromTraining);
    }
}

} // namespace

void RegisterBalanceCalculator(DevConsole& console, std::vector<LocationDefinition> locations, TempoVariant tempo)
{
    // The lambda holds its own copies, as the action runs long after this call has returned.
    console.RegisterAction("Analyze Balance", [locations, tempo] { LogProgression(locations, tempo); });
}

} // namespace Vardello::BalanceEditor
