/*
 * Remembers what to keep away from in two lists: bans on spawners and stations by key, and
 * troubled spots by position. Both store the moment at which an entry ends and compare it with the
 * clock when asked. Bans stay listed after that, while spots are erased by CleanupBadCells, which
 * has to be called regularly.
 */
#include "devtools/autoplay/Avoidance.h"

#include "combat/units/Spawner.h"
#include "economy/slot_trainer/SlotTrainerStation.h"

namespace Vardello::Autoplay {

namespace {

constexpr float BadScore = 2;
constexpr float MaxScore = 12;
constexpr float SecondsPerScore = 2;
constexpr float CleanupInterval = 5;

// The prefix keeps a station apart from a spawner with the same key. An empty key stays empty, or
// all stations without one would share a single ban.
std::string KeyOf(const SlotTrainer::SlotTrainerStation& station)
{
    return station.stationKey.empty() ? "" : "station:" + station.stationKey;
}

} // namespace

void Avoidance::Avoid(const Spawner& spawner, float seconds)
{
    AvoidKey(spawner.spawnerKey, seconds);
}

void Avoidance::Avoid(const SlotTrainer::SlotTrainerStation& station, float seconds)
{
    AvoidKey(KeyOf(station), seconds);
}

bool Avoidance::IsAvoided(const Spawner& spawner) const
{
    return IsKeyAvoided(spawner.spawnerKey);
}

bool Avoidance::IsAvoided(const SlotTrainer::SlotTrainerStation& station) const
{
    return IsKeyAvoided(KeyOf(station));
}

// A repeated ban replaces the end instead of adding to it: 90 s given at 100 and again at 150 end
// at 240. Empty keys are never stored, so whatever has none is never avoided.
void Avoidance::AvoidKey(const std::string& key, float seconds)
{
    if (const auto ban = std::ranges::find(avoidUntil, key, &Ban::key); ban != avoidUntil.end())
        ban->until = Time::Now() + seconds;
    else if (!key.empty())
        avoidUntil.push_back({key, Time::Now() + seconds});
}

bool Avoidance::IsKeyAvoided(const std::string& key) const
{
    const auto ban = std::ranges::find(avoidUntil, key, &Ban::key);
    return ban != avoidUntil.end() && Time::Now() < ban->until;
}

// Marks closer than badCellRadius to a known spot add to it, and the spot stays where it was first
// seen. With the default 60 s, a weight of 1 at 100 s lasts until 160 and is not yet bad; another
// at 110 s makes the score 2, and the spot is bad until 110 + 60 + 2 × 2 = 174. The cap of 12
// limits the extra time to 24 s.
void Avoidance::MarkBadCell(Vec3 pos, float weight)
{
    const float expiry = Time::Now() + tuning.badCellTtlSec;
    const auto cell = std::ranges::find_if(
        badCells, [&](const BadCell& known) { return XZDistance(known.pos, pos) < tuning.badCellRadius; });
    if (cell == badCells.end())
        return badCells.push_back({Flat(pos), expiry, weight});
    cell->score = std::min(cell->score + weight, MaxScore);
    cell->until = expiry + SecondsPerScore * cell->score;
}

bool Avoidance::IsBadCell(Vec3 pos) const
{
    return std::ranges::any_of(badCells, [&](const BadCell& cell) {
        // Checks the time itself, because cleanup runs only every 5 seconds and leaves expired
        // spots in between.
        return cell.until > Time::Now() && cell.score >= BadScore && XZDistance(cell.pos, pos) < tuning.badCellRadius;
    });
}

void Avoidance::CleanupBadCells()
{
    if (Time::Now() - lastBadCellCleanup < CleanupInterval)
        return;
    lastBadCellCleanup = Time::Now();
    std::erase_if(badCells, [](const BadCell& cell) { return cell.until <= Time::Now(); });
}

} // namespace Vardello::Autoplay
