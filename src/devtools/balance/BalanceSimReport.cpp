/*
 * Turns a run into text in two forms. ReportText takes its own snapshot for the headline figures
 * and then goes back to the world for the full lists of clears, stations and combos, while
 * SummaryLines works from a snapshot alone. Both build on the same small line helpers, so a change
 * to one of those shows up in the report and the overlay alike. The world is only read.
 */
#include "devtools/balance/BalanceSimReport.h"

#include "devtools/balance/BalanceSimSnapshot.h"
#include "devtools/balance/BalanceSimWorld.h"
#include "engine/core/Strings.h"

namespace Vardello::BalanceSimulator {

namespace {

using Lines = std::vector<std::string>;

std::string Whole(auto value)
{
    return FormatNumber(value, "0");
}

std::string Tenths(float value)
{
    return FormatNumber(value, "0.0");
}

std::string Hundredths(float value)
{
    return FormatNumber(value, "0.00");
}

// The patterns apply to positive, negative and zero values in turn, so a gain carries its plus
// sign and 0 stays bare.
std::string Signed(float value)
{
    return FormatNumber(value, "+0.0;-0.0;0.0");
}

std::string HpAndDps(const BalanceSimSnapshot& run)
{
    return fmt::format("HP {}/{} | DPS {}", Whole(run.simPlayerHp), Whole(run.simPlayerHpMax),
                       Tenths(run.simPlayerDps));
}

// A dash stands for an empty key, so the line still ends in something visible.
std::string ActiveCombo(const BalanceSimSnapshot& run)
{
    return run.simComboActiveKey.empty() ? "-" : run.simComboActiveKey;
}

std::string TimeShares(const BalanceSimSnapshot& run)
{
    // The lower bound prevents a division by zero before any time has been booked; all three
    // shares are then 0.
    const float total = std::max(run.combatSeconds + run.trainingSeconds + run.idleSeconds, 0.0001f);
    // Each share is rounded by itself, so the three need not add up to 100: 20, 20 and 20 seconds
    // give 33% each.
    const auto share = [total](float seconds) { return Whole(seconds / total * 100); };
    return fmt::format("combat {}% | training {}% | idle {}%", share(run.combatSeconds), share(run.trainingSeconds),
                       share(run.idleSeconds));
}

std::string LevelsLine(const BalanceSimSnapshot& run)
{
    return fmt::format("Stats Lvl: Hands {} | Legs {} | Spin {} | Jump {} | HP {}", run.simHandsLevel, run.simLegsLevel,
                       run.simSpinLevel, run.simJumpLevel, run.simHpLevel);
}

std::string ExpLine(const StatDepend& exp)
{
    return fmt::format("TrainExp: Hands {} | Legs {} | Spin {} | Jump {} | HP {}", Tenths(exp.Hands), Tenths(exp.Legs),
                       Tenths(exp.Spin), Tenths(exp.Jump), Tenths(exp.HP));
}

std::string DeathsLine(const BalanceSimSnapshot& run)
{
    // A float, since dividing the whole number of deaths by a whole count would drop the fraction:
    // 3 deaths over 2 cleared spawners must give 1.50.
    const float cleared = static_cast<float>(run.spawnerClearTimes.Entries().size());
    // Within the first second the hourly rate stays 0, as one death would blow it up. Later, 3
    // deaths in 1800 seconds are 3 / 0.5 = 6.0 an hour.
    return fmt::format("Deaths: {} | {}/h | {}/spawner", run.deaths,
                       Tenths(run.elapsedSeconds > 1 ? run.deaths / (run.elapsedSeconds / 3600) : 0),
                       Hundredths(cleared > 0 ? run.deaths / cleared : 0));
}

std::string FightsLine(const std::vector<float>& durations)
{
    return fmt::format("Fights: {} | avg {}s | med {}s", durations.size(), Tenths(Mean(durations)),
                       Tenths(Median(durations)));
}

std::string BestAndWorstClearsLine(const Ledger<float>& clearTimes)
{
    // Ascending by seconds, so the front is the fastest clear and the back the slowest. With a
    // single clear both are the same entry.
    const auto clears = clearTimes.SortedByValue(std::less{});
    // front() and back() must not be called on an empty list.
    if (clears.empty())
        return "Spawners cleared: 0";
    return fmt::format("Spawners cleared: {} | best {}s | worst {}s", clears.size(), Tenths(clears.front().value),
                       Tenths(clears.back().value));
}

void ListClears(Lines& lines, const Ledger<float>& clearTimes)
{
    // This heading carries the count and is printed even at 0, whereas the headings for stations
    // and combos are left out when their lists are empty.
    lines.push_back(fmt::format("Spawners cleared: {}", clearTimes.Entries().size()));
    for (const auto& [key, seconds] : clearTimes.SortedByValue(std::less{}))
        lines.push_back(fmt::format("- {}: {}s", key, Hundredths(seconds)));
}

void ListStations(Lines& lines, const Ledger<float>& pointsByStation)
{
    if (!pointsByStation.Entries().empty())
        lines.push_back("Training points by station:");
    // Most points first, the reverse of the clear times, where the smallest value leads.
    for (const auto& [key, points] : pointsByStation.SortedByValue(std::greater{}))
        lines.push_back(fmt::format("- {}: {}", key, Tenths(points)));
}

void ListCombos(Lines& lines, const SimCombos& combos)
{
    const auto ranked = combos.Ranked();
    if (!ranked.empty())
        lines.push_back("Combo progression:");
    // Levels and tiers come from the ranked entry itself, but upgrades and shards are kept in
    // separate ledgers and looked up by its key.
    for (const SimComboProgress* combo : ranked)
        lines.push_back(fmt::format("- {}: lvl {}, tier {}, upgrades {}, shards {}", combo->key, combo->level,
                                    combo->tier, combos.comboUpgradesByCombo.Get(combo->key),
                                    Whole(combos.comboShardsByCombo.Get(combo->key))));
}

} // namespace

std::string ReportText(const BalanceSimWorld& world)
{
    // The warm-up flag is needed to build a snapshot, but no line of the report reads it.
    const auto run = BalanceSimSnapshot::Of(world, true);
    Lines lines{
        "=== BalanceSim Report ===",
        "Tempo variant: " + (world.cfg.ActiveTempoVariant() ? world.tempo.name : "base (no variant)"),
        fmt::format("Elapsed: {}s", Tenths(run.elapsedSeconds)),
        fmt::format("Gold delta: {} (now {})", Whole(run.goldDelta), Whole(run.currentGold)),
        fmt::format("Energy delta: {} (now {})", Signed(run.energyDelta), Tenths(run.currentEnergy)),
        fmt::format("Player: {} | TrainingPts {}", HpAndDps(run), Tenths(run.simTrainingExp.Total())),
        LevelsLine(run),
        ExpLine(run.simTrainingExp),
        fmt::format("Combo: dmg x{} | auto upgrades {} | shard drops {} | active {}",
                    Hundredths(run.simComboDamageMultiplier), run.simComboAutoUpgrades, run.simComboShardDrops,
                    ActiveCombo(run)),
        fmt::format("Kills: {}", run.simKills),
        DeathsLine(run),
        "Time breakdown: " + TimeShares(run),
        FightsLine(run.fightDurations),
    };
    ListClears(lines, world.spawnerClearTimes);
    // The snapshot has no points by station and keeps just four combos as finished text, so these
    // lists need the world.
    ListStations(lines, world.trainingPointsByStation);
    ListCombos(lines, world.combos);
    // Join separates the lines, so the last one gets its line break here.
    return Join(lines, "\n") + "\n";
}

Lines SummaryLines(const BalanceSimSnapshot& run)
{
    // Rounded down, so 125.9 seconds show as 02:05. Minutes run on past the hour: 3700 seconds
    // show as 61:40. The lower bound keeps a negative remainder out of the clock.
    const int seconds = std::max(FloorToInt(run.elapsedSeconds), 0);
    Lines lines{
        fmt::format("t = {:02}:{:02} {}", seconds / 60, seconds % 60, run.warmupFinished ? "" : "(warmup)"),
        fmt::format("Gold: +{} (now {}) | Energy: {} ({})", Whole(run.goldDelta), Whole(run.currentGold),
                    Tenths(run.currentEnergy), Signed(run.energyDelta)),
        fmt::format("{} | Potions {}", HpAndDps(run), run.simPotionCharges),
        fmt::format("Kills: {} | TrainingPts {}", run.simKills, Tenths(run.simTrainingExp.Total())),
        LevelsLine(run),
        ExpLine(run.simTrainingExp),
        fmt::format("Combo: dmg x{} | upgrades {} | drops {} | active {}", Hundredths(run.simComboDamageMultiplier),
                    run.simComboAutoUpgrades, run.simComboShardDrops, ActiveCombo(run)),
    };
    for (const std::string& row : run.simComboRows)
        lines.push_back("  " + row);
    lines.push_back(DeathsLine(run));
    lines.push_back("Time: " + TimeShares(run));
    // Without a fight there is no average or median worth a place on the overlay.
    lines.push_back(run.fightDurations.empty() ? "Fights: 0" : FightsLine(run.fightDurations));
    lines.push_back(BestAndWorstClearsLine(run.spawnerClearTimes));
    return lines;
}

} // namespace Vardello::BalanceSimulator
