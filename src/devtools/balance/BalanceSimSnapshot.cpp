/*
 * Copies the state of a world into plain values that stay valid while the world moves on. The
 * figures are taken over directly or derived in one place, so the overlay and the report agree on
 * them. Nothing is written back.
 */
#include "devtools/balance/BalanceSimSnapshot.h"

#include "devtools/balance/BalanceSimWorld.h"
#include "engine/core/Strings.h"

namespace Vardello::BalanceSimulator {

namespace {

// Works for any range whose items have a pos, and keeps their order.
template <class Things>
std::vector<Vec3> PositionsOf(const Things& things)
{
    std::vector<Vec3> positions;
    for (const auto& thing : things)
        positions.push_back(thing.pos);
    return positions;
}

std::vector<std::string> ComboRows(const SimCombos& combos)
{
    constexpr std::size_t RowCount = 4;
    std::vector<std::string> rows;
    // The ranking decides which combos get a row; once four are in, the rest are passed over.
    for (const SimComboProgress* combo : combos.Ranked())
        if (rows.size() < RowCount)
            rows.push_back(fmt::format("{}: L{} T{} | up {} | sh {}", combo->key, combo->level, combo->tier,
                                       combos.comboUpgradesByCombo.Get(combo->key),
                                       FormatNumber(combos.comboShardsByCombo.Get(combo->key), "0")));
    return rows;
}

} // namespace

// The world knows nothing of a warm-up, so the caller supplies that flag. Damage per second is
// averaged over combat time alone, 500 damage in 20 seconds of fighting being 25, and stays 0
// until there is combat time to divide by. Energy of 80 out of 100 gives a delta of -20.
BalanceSimSnapshot BalanceSimSnapshot::Of(const BalanceSimWorld& world, bool warmupFinished)
{
    const SimPlayer& player = world.player;
    // A track below level 1 is shown as level 1; higher levels pass unchanged.
    const auto levelOf = [](const SimStatXP& track) { return std::max(track.level, 1); };
    std::vector<std::string> spawnerKeys;
    // Walks the spawners in the same order as PositionsOf, so that a key and a position with the
    // same index belong together.
    for (const SimSpawner& spawner : world.spawners)
        spawnerKeys.push_back(spawner.key);

    // A world begins without gold and with full energy.
    return {.elapsedSeconds = world.time,
            .warmupFinished = warmupFinished,
            .goldDelta = world.gold,
            .energyDelta = world.energy - world.cfg.energyMax,
            .currentGold = world.gold,
            .currentEnergy = world.energy,
            .deaths = world.deaths,
            .combatSeconds = world.combatSeconds,
            .trainingSeconds = world.trainingSeconds,
            .idleSeconds = world.idleSeconds,
            .spawnerClearTimes = world.spawnerClearTimes,
            .fightDurations = world.fights.Durations(),
            .simPlayerPos = player.pos,
            .simEnemyPositions = PositionsOf(world.enemies),
            .simSpawnerPositions = PositionsOf(world.spawners),
            .simSpawnerKeys = std::move(spawnerKeys),
            .simLootPositions = PositionsOf(world.loots),
            .simTrainingStationPositions = PositionsOf(world.trainingStations),
            .simPlayerHp = player.hp,
            .simPlayerHpMax = player.hpMax,
            .simPlayerDps = world.combatSeconds > 0.001f ? world.playerDamageDealt / world.combatSeconds : 0,
            .simKills = world.kills,
            .simPotionCharges = player.potionCharges,
            .simTrainingExp = world.trainingExp,
            .simHandsLevel = levelOf(player.str),
            .simLegsLevel = levelOf(player.agi),
            .simSpinLevel = levelOf(player.sp),
            .simJumpLevel = levelOf(player.sp),
            .simHpLevel = levelOf(player.dur),
            .simComboDamageMultiplier = world.combos.comboDamageMultiplier,
            .simComboAutoUpgrades = world.combos.comboAutoUpgrades,
            .simComboShardDrops = world.comboShardDrops,
            .simComboActiveKey = world.combos.activeComboKey,
            .simComboRows = ComboRows(world.combos)};
}

} // namespace Vardello::BalanceSimulator
