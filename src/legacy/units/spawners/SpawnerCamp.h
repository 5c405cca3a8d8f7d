#pragma once

#include "legacy/core/SavedVar.h"
#include "legacy/core/SerializableCollections.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Content::Scripts::Spawners {

/// When a camp's refill timer starts.
enum class SpawnerResetTypes : std::int32_t {
    /// When its last living enemy dies.
    AllDead = 0,
    /// When the first enemy of a full camp dies.
    AfterFirstDie = 1,
};

/// Unit key to how many units of it the camp keeps, in the order they were set.
class SpawnerUnits final : public ::PairListDictionary<std::string, std::int32_t> {};

/// One pending spawn.
struct SpawnTask {
    std::string UnitKey;
    /// Game-clock seconds at which it falls due.
    float SpawnTime = 0;
};

/// The bookkeeping of an enemy camp: how many of each key live, saved across restarts; the spawns still to come; and
/// the saved moment of the next refill. The counts are saved together with the refill moment, so that a process that
/// is killed never finds a camp that believes itself full while no refill is pending.
class SpawnerCamp {
public:
    /// The refill moment that means none is pending: Unix seconds of the first day of year 1.
    static constexpr std::int64_t NoRefresh = -62135596800;
    /// The timer's text: two minute digits, a colon and two second digits.
    using TimerText = std::array<char, 5>;

    /// Reads the saved counts of the camp, each under a key that holds its configured count, so that a changed count
    /// starts afresh; a count never saved is the configured one.
    SpawnerCamp(std::string guid, SpawnerUnits unitsToSpawn, SpawnerResetTypes resetType, float refreshRate);

    /// Queues as many spawns of each key as were alive when the camp was last saved.
    void QueueSavedEnemies(float now);
    /// Queues one spawn of the key, 0.2 s after the one before in the batch and at most 2 s from now.
    void CreateSpawnTask(const std::string& unitKey, float now, float& delay);
    /// The head of the queue, taken off, when it has fallen due; later tasks wait behind it.
    std::optional<SpawnTask> TakeDueTask(float now);
    /// Counts one death of the key, with the number of the camp's enemies still living after it, and starts the
    /// refill timer when the reset rule says so. False when the key is not one of the camp's.
    bool RemoveEnemy(const std::string& unitKey, int aliveAfter);
    /// Queues the missing units of each key and cancels the pending refill.
    void ResetSpawner(float now);
    /// Makes the pending refill fall due at once.
    void ResetByCheat();
    /// True when a refill is pending and its moment has come.
    bool RefreshDue() const;
    bool RefreshPending() const { return nextRefreshTime->Value() != NoRefresh; }
    /// Whole seconds until the refill, never below 0.
    float RemainingSecondsToRefresh() const;
    /// Writes every working count into its saved value, and the store to its file.
    void SyncCachedToSaved();
    /// The configured counts, summed.
    int CalculateMaxEnemies() const;
    /// The working count of the key: living or queued units; none for a key of another camp.
    std::optional<int> CachedCount(const std::string& unitKey) const;
    /// Fills the timer's text; 100 minutes or more read 99:59.
    static void FormatTimer(float seconds, TimerText& text);
    /// The saved key of the refill moment.
    static std::string RefreshKey(const std::string& guid);
    /// The saved key of the count of one unit key.
    static std::string AmountKey(const std::string& guid, const std::string& unitKey, int configuredCount);

private:
    static std::int64_t UnixNow();
    bool TimerStarts(int aliveAfter) const;

    const SpawnerUnits unitsToSpawn;
    const SpawnerResetTypes resetType;
    const float refreshRate;
    std::map<std::string, std::unique_ptr<Utils::SavedInt>> savedEnemies;
    std::map<std::string, int> cachedEnemies;
    std::unique_ptr<Utils::SavedLong> nextRefreshTime;
    std::deque<SpawnTask> spawnQueue;
};

} // namespace Content::Scripts::Spawners
