/*
 * Keeps an enemy camp's head count across restarts and decides when its dead are replaced. The
 * counts are loaded from saved values on construction, changed in memory, and copied back in one
 * go with a single write of the store. A death lowers a count and may start the refill timer; a
 * refill raises the counts again and turns the difference into staggered spawn tasks, which are
 * taken off the queue one by one. Spawn tasks run on the game seconds passed in, the refill on
 * whole Unix seconds, so the two must not be mixed.
 */
#include "legacy/units/spawners/SpawnerCamp.h"

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "legacy/models/balance/Balance.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Content::Scripts::Spawners {

namespace {

constexpr int LargestMinutes = 99;
constexpr int LargestSeconds = 59;

} // namespace

SpawnerCamp::SpawnerCamp(std::string guid, SpawnerUnits unitsToSpawn, SpawnerResetTypes resetType, float refreshRate)
    : unitsToSpawn(std::move(unitsToSpawn)), resetType(resetType), refreshRate(refreshRate)
{
    // The parameter of the same name has been moved from by now, so the loop has to read the
    // member through this.
    for (const auto& [key, count] : this->unitsToSpawn) {
        auto saved = std::make_unique<Utils::SavedInt>(AmountKey(guid, key, count), count, true);
        cachedEnemies[key] = saved->Value();
        savedEnemies[key] = std::move(saved);
    }
    nextRefreshTime = std::make_unique<Utils::SavedLong>(RefreshKey(guid), NoRefresh, true);
}

std::string SpawnerCamp::RefreshKey(const std::string& guid)
{
    return "spawner_" + guid + "_next_refresh_timer";
}

std::string SpawnerCamp::AmountKey(const std::string& guid, const std::string& unitKey, int configuredCount)
{
    return fmt::format("spawner_{}_unit_{}_amount_{}", guid, unitKey, configuredCount);
}

std::int64_t SpawnerCamp::UnixNow()
{
    // The game's wall clock, which a headless run moves with its frames, so that a camp refills in the game's time.
    using namespace std::chrono;
    return duration_cast<seconds>(Engine::Time::UtcNow().time_since_epoch()).count();
}

void SpawnerCamp::QueueSavedEnemies(float now)
{
    float delay = 0;
    for (const auto& [key, configured] : unitsToSpawn)
        for (int i = 0; i < cachedEnemies.at(key); ++i)
            CreateSpawnTask(key, now, delay);
}

void SpawnerCamp::CreateSpawnTask(const std::string& unitKey, float now, float& delay)
{
    // The caller's delay is raised before it is used, so even the first unit of a batch waits one
    // stagger. With steps of 0.2 s and a cap of 2 s, twelve units fall due after 0.2, 0.4 and so
    // on up to 2, and the last ones share the 2 s mark.
    delay = std::min(delay + Balance::Balance::Camps::SPAWN_STAGGER, Balance::Balance::Camps::LONGEST_SPAWN_STAGGER);
    spawnQueue.push_back({unitKey, now + delay});
}

std::optional<SpawnTask> SpawnerCamp::TakeDueTask(float now)
{
    if (spawnQueue.empty() || now < spawnQueue.front().SpawnTime)
        return std::nullopt;
    SpawnTask task = std::move(spawnQueue.front());
    spawnQueue.pop_front();
    return task;
}

bool SpawnerCamp::TimerStarts(int aliveAfter) const
{
    switch (resetType) {
    case SpawnerResetTypes::AfterFirstDie:
        // True only for the death that breaks a full camp: of 5 configured units the first death
        // leaves 4, and 4 + 1 is 5. The next leaves 3, so a running timer is not started over.
        return CalculateMaxEnemies() == aliveAfter + 1;
    case SpawnerResetTypes::AllDead:
        return aliveAfter == 0;
    }
    throw std::out_of_range(fmt::format("unknown spawner reset type {}", static_cast<int>(resetType)));
}

bool SpawnerCamp::RemoveEnemy(const std::string& unitKey, int aliveAfter)
{
    const auto cached = cachedEnemies.find(unitKey);
    if (cached == cachedEnemies.end())
        return false;
    --cached->second;
    // The moment is set before the sync below, whose store write then covers both the lower count
    // and the timer. The cast drops fractions: a rate of 90.5 gives 90 seconds.
    if (TimerStarts(aliveAfter))
        nextRefreshTime->SetValue(UnixNow() + static_cast<std::int64_t>(refreshRate));
    SyncCachedToSaved();
    return true;
}

void SpawnerCamp::ResetSpawner(float now)
{
    float delay = 0;
    for (const auto& [key, configured] : unitsToSpawn) {
        const auto cached = cachedEnemies.find(key);
        if (cached == cachedEnemies.end())
            continue;
        // A unit counts as present from the moment it is queued. With 5 configured and 2 left,
        // three tasks are queued and the count ends at 5, so a second reset would queue nothing.
        for (; cached->second < configured; ++cached->second)
            CreateSpawnTask(key, now, delay);
    }
    nextRefreshTime->SetValue(NoRefresh);
    SyncCachedToSaved();
}

void SpawnerCamp::ResetByCheat()
{
    // Only the moment changes here; the units are queued by ResetSpawner. It also makes a refill
    // pending where none was.
    nextRefreshTime->SetValue(UnixNow());
}

bool SpawnerCamp::RefreshDue() const
{
    // NoRefresh lies far in the past, so without the first test a camp with no refill pending
    // would count as due.
    return RefreshPending() && UnixNow() >= nextRefreshTime->Value();
}

float SpawnerCamp::RemainingSecondsToRefresh() const
{
    // Zero is also the answer when no refill is pending, so it does not by itself mean that one is
    // due.
    return static_cast<float>(std::max<std::int64_t>(0, nextRefreshTime->Value() - UnixNow()));
}

void SpawnerCamp::SyncCachedToSaved()
{
    for (const auto& [key, count] : cachedEnemies)
        if (const auto saved = savedEnemies.find(key); saved != savedEnemies.end())
            saved->second->SetValue(count);
    // The store is written at once: a process killed after a death or a refill still finds the camp as it was.
    Engine::Preferences::Save();
}

int SpawnerCamp::CalculateMaxEnemies() const
{
    int sum = 0;
    for (const auto& [key, count] : unitsToSpawn)
        sum += count;
    return sum;
}

std::optional<int> SpawnerCamp::CachedCount(const std::string& unitKey) const
{
    const auto cached = cachedEnemies.find(unitKey);
    return cached == cachedEnemies.end() ? std::nullopt : std::optional<int>(cached->second);
}

void SpawnerCamp::FormatTimer(float seconds, TimerText& text)
{
    // Fractions are dropped and negative times read 00:00. For example 125.7 becomes 125, which is
    // 2 minutes and 5 seconds, shown as 02:05.
    const auto whole = static_cast<long>(std::max(0.f, seconds));
    int minutes = static_cast<int>(whole / 60);
    int secs = static_cast<int>(whole % 60);
    if (minutes > LargestMinutes) {
        minutes = LargestMinutes;
        secs = LargestSeconds;
    }
    // The text fills the array exactly and has no terminating zero. The cap above keeps the
    // minutes to two digits, which this split relies on.
    text = {static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10), ':',
            static_cast<char>('0' + secs / 10), static_cast<char>('0' + secs % 10)};
}

} // namespace Content::Scripts::Spawners
