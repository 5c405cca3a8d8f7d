/*
 * Decides what is worth doing next by running the registered spawners, stations, zones and units
 * through a test and a cost. The estimates of damage dealt and taken feed both the verdict on a
 * boss and the score of a spawner, and path queries then rule out what cannot be reached.
 * Avoidance weighs in early: a boss that is avoided no longer counts as the next one, which also
 * shifts the station weights. Apart from the random draw of a station, the answers follow from the
 * world at the moment of the call.
 */
#include "devtools/autoplay/Planner.h"

#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "combat/units/SpawnersCache.h"
#include "combat/units/UnitCache.h"
#include "devtools/autoplay/Loadout.h"
#include "devtools/autoplay/Walker.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavMesh.h"
#include "foundation/util/Best.h"
#include "foundation/util/NavMeshUtils.h"
#include "world/map/MapZone.h"

namespace Vardello::Autoplay {

using SlotTrainer::SlotTrainerStation;

namespace {

// Serves both as the search radius around a goal and as the gap allowed at a path's end, so a
// reachable place may lie up to 6 from where the path stops.
constexpr float SnapTolerance = 3;
constexpr float ZoneReach = 30;
// What a unit of energy is worth in gold when drops are compared.
constexpr float GoldPerEnergy = 2;

/// Where to train while a boss bars the next zone, by that boss's spawner key.
const std::pair<std::string_view, Planner::StationWeights> StationWeightPhases[] = {
    {"boss_spawner_1", {{"PunchingBag", 1}}},
    {"boss_spawner_2_v2", {{"Treadmill", 0.75f}, {"PunchingBag", 0.25f}}},
    {"boss_spawner_2", {{"BenchPress", 0.5f}, {"PunchingBag", 0.25f}, {"Treadmill", 0.25f}}},
};
/// For any other boss, or none.
const Planner::StationWeights StationWeightsDefault = {{"PullUpBar", 0.4f}, {"Treadmill", 0.3f}, {"BenchPress", 0.3f}};

/// The registered object that passes the test with the least cost, the earliest among equals; or null.
template <class T, class Test, class Cost>
T* Cheapest(const std::vector<Ref<T>>& candidates, Test test, Cost cost)
{
    // Best keeps the highest offer, so costs go in negated.
    Best<T> cheapest;
    for (T* candidate : candidates)
        if (candidate && test(*candidate))
            cheapest.Offer(*candidate, -static_cast<float>(cost(*candidate)));
    return cheapest.winner;
}

} // namespace

bool IsBossSpawner(const Spawner& spawner)
{
    return spawner.spawnerKey.starts_with("boss_");
}

// Only the direct parent counts: under "Zone12" the result is 12, while a spawner with another
// parent, or none, ranks with zone 1.
int ExtractZoneNumber(const Spawner& spawner)
{
    const SceneObject* parent = spawner.Object().Parent();
    return parent && parent->Name().starts_with("Zone")
               ? static_cast<int>(ParseInteger(parent->Name().substr(4)).value_or(1))
               : 1;
}

// Distance is taken to the zone object's position, not its bounds. A closed zone 10 away outweighs
// an open one 12 away, and zones beyond ZoneReach have no say.
bool IsZoneAccessible(Vec3 worldPos)
{
    const auto distance = [worldPos](const Map::MapZone& zone) { return Distance(zone.Object().Position(), worldPos); };
    const Map::MapZone* nearest = Cheapest(
        Map::MapZonesCache::Instance().Values(), [&](const auto& zone) { return distance(zone) <= ZoneReach; },
        distance);
    return !nearest || nearest->IsOpen();
}

Spawner* Planner::GetNextUnlockBoss() const
{
    const auto isWaiting = [this](const Spawner& spawner) {
        return IsBossSpawner(spawner) && spawner.AliveCount() > 0 && !avoidance.IsAvoided(spawner);
    };
    return Cheapest(SpawnersCache::Instance().Values(), isWaiting, ExtractZoneNumber);
}

// Counts one enemy's attacks against the current hit points. With 300 of 400 left, 20 seconds of
// 10 damage every 2 seconds take 100 and leave 0.5. The result goes below zero when the player
// would die, which callers rely on or clamp.
float Planner::SurvivalAfter(const Spawner& spawner, float seconds) const
{
    const EnemySpawnParams& enemy = spawner.enemyParams;
    const float taken = seconds * enemy.attackDamage / std::max(enemy.attackCooldown, 0.2f);
    return static_cast<float>((player.Hp() - taken) / std::max<double>(player.hpMax.Value(), 1));
}

float Planner::Dps() const
{
    if (!tuning.plainCombos)
        return EstimatePlayerDps(player);
    const Combat::RuntimeCombo* pressed = player.combos.ComboInSlot(0);
    if (!pressed || !pressed->IsUnlocked())
        return 0;
    // The pause after each press stretches the time between two.
    const float cooldown = pressed->StatValue(Combat::ComboStatType::Cooldown);
    return pressed->StatValue(Combat::ComboStatType::Damage) / ((cooldown > 0 ? cooldown : 1) + tuning.reactionSec);
}

// Two conditions must hold: the player outlives the fight, and the damage dealt within the window
// covers the boss's hit points times the safety factor. At 50 a second, a window of 30 and a
// safety of 1.2, a boss of 1000 passes, since 1500 exceeds 1200. Testing dps first keeps the
// division from meeting zero.
bool Planner::IsBossReady(const Spawner& boss) const
{
    const float dps = Dps();
    const float hp = boss.enemyParams.hpMax;
    return dps > 0 && SurvivalAfter(boss, std::max(hp / dps, 0.1f)) > 0 &&
           dps * tuning.bossReadyWindowSec >= hp * tuning.bossReadySafety;
}

// Only the earliest boss is considered; when it is not ready, no later one is tried. The path
// query comes last, so it runs only for a boss that passed the rest.
Spawner* Planner::BossToFight() const
{
    Spawner* boss = GetNextUnlockBoss();
    return boss && IsBossReady(*boss) && IsNavReachable(boss->Position()) ? boss : nullptr;
}

// A cap of zero means no training, and also guards the division.
bool Planner::ShouldTrain() const
{
    const auto cap = static_cast<float>(Stats::GlobalStats::EnergyMax().Value());
    return cap > 0 && player.Energy() / cap >= tuning.trainEnergyThreshold;
}

Planner::StationWeights Planner::CurrentStationWeights() const
{
    const Spawner* boss = GetNextUnlockBoss();
    const std::string_view bossKey = boss ? std::string_view(boss->spawnerKey) : std::string_view();
    for (const auto& [phaseBoss, weights] : StationWeightPhases)
        if (phaseBoss == bossKey)
            return weights;
    return StationWeightsDefault;
}

// Weights count per station, not per kind, so two usable treadmills double the chance of a
// treadmill.
SlotTrainerStation* Planner::TryPickStation() const
{
    std::vector<SlotTrainerStation*> usable;
    for (SlotTrainerStation* station : SlotTrainerCache::Instance().Values())
        if (station && station->Object().IsActiveInHierarchy() && !avoidance.IsAvoided(*station) &&
            station->IsZoneOpen() && IsNavReachable(station->Position()))
            usable.push_back(station);

    // A copy of its own, because looking up an unlisted key inserts it with weight 0.
    StationWeights weights = CurrentStationWeights();
    float total = 0;
    for (const SlotTrainerStation* station : usable)
        total += weights[station->stationKey];
    // When the weights favour none of the usable stations, the first one still beats not training.
    if (total <= 0)
        return usable.empty() ? nullptr : usable.front();

    // Without this, a draw of exactly 0 could pick a station of weight 0.
    std::erase_if(usable, [&](const SlotTrainerStation* station) { return weights[station->stationKey] <= 0; });
    // With weights 0.75 and 0.25, a draw of 0.8 leaves 0.05 after the first station and falls
    // below zero at the second, which is taken.
    float draw = Random().Value() * total;
    for (SlotTrainerStation* station : usable)
        if ((draw -= weights[station->stationKey]) <= 0)
            return station;
    // Rounding can leave a sliver of the draw after the last station. The list is not empty here,
    // since the total was above zero.
    return usable.front();
}

// For a boss, readiness replaces the test for an open zone. Whether a path leads there is left to
// the caller.
bool Planner::IsFarmable(const Spawner& spawner) const
{
    return spawner.AliveCount() > 0 && !spawner.IsOnClearCooldown() && !spawner.WasPermanentlyCleared() &&
           !avoidance.IsAvoided(spawner) && !avoidance.IsBadCell(spawner.Position()) &&
           (IsBossSpawner(spawner) ? IsBossReady(spawner) : spawner.IsZoneOpen());
}

// Expected loot per second of walking and fighting, scaled by the share of health left. Loot of 21
// from each of 4 enemies, half the health left, 2 seconds of travel and 8 of killing give 21 * 4 *
// 0.5 / 10 = 4.2.
float Planner::Score(const Spawner& spawner, float dps) const
{
    const EnemySpawnParams& enemy = spawner.enemyParams;
    const auto alive = static_cast<float>(spawner.AliveCount());
    // The floor on the kill rate turns a player without damage into 100 seconds per enemy instead
    // of a division by zero.
    const float killTime = alive / std::max(dps / std::max(enemy.hpMax, 1.f), 0.01f);
    // SurvivalAfter knows one attacker, so the time is multiplied by the number alive, as if all
    // of them attacked throughout.
    const float survival = std::max(0.f, SurvivalAfter(spawner, killTime * alive));
    const float drop =
        (GoldPerEnergy * (enemy.energyLootMin + enemy.energyLootMax) + enemy.goldMin + enemy.goldMax) / 2;
    const float travel = Distance(player.Position(), spawner.Position()) / std::max(player.MoveSpeed(), 1.f);
    return drop * alive * survival / std::max(travel + killTime, 0.001f);
}

// The first pass wants a path that ends near the spawner; the second accepts a path ending
// anywhere, though both ends must still be found on the mesh. Scores are negated because Cheapest
// looks for the least.
Spawner* Planner::TryPickScoredSpawner() const
{
    const auto bestWithin = [this, dps = Dps()](float gap) {
        return Cheapest(
            SpawnersCache::Instance().Values(),
            [&](const Spawner& spawner) { return IsFarmable(spawner) && PathEndsWithin(gap, spawner.Position()); },
            [&](const Spawner& spawner) { return -Score(spawner, dps); });
    };
    // With nowhere to go it may be walled in, and only by trying to walk is it found stuck and warped out.
    Spawner* reachable = bestWithin(SnapTolerance);
    return reachable ? reachable : bestWithin(std::numeric_limits<float>::infinity());
}

EnemyController* Planner::NearestEnemy() const
{
    const Vec3 here = player.Position();
    const auto isPrey = [here](const Unit& unit) {
        return unit.CanBeTargeted() && dynamic_cast<const EnemyController*>(&unit) &&
               (unit.IgnoreLineOfSight() || NavMeshLos::HasLineOfSight(here, unit.Object().Position()));
    };
    const auto distance = [here](const Unit& unit) { return Distance(here, unit.Object().Position()); };
    // The cast is sound because isPrey has already checked the type, and null stays null.
    return static_cast<EnemyController*>(Cheapest(UnitCache::Instance().Values(), isPrey, distance));
}

bool Planner::IsNavReachable(Vec3 worldPos) const
{
    // A partial path will do only if it gets close: else the bot would keep walking into a locked door.
    return PathEndsWithin(SnapTolerance, worldPos);
}

// The gap is measured to the goal as snapped to the mesh, not to worldPos. The start uses the
// walker's sample radius, so both look for the player's footing equally far.
bool Planner::PathEndsWithin(float gap, Vec3 worldPos) const
{
    const std::optional<Vec3> start = NavMesh::Sample(player.Position(), Walker::SampleRadius);
    const std::optional<Vec3> goal = NavMesh::Sample(worldPos, SnapTolerance);
    if (!start || !goal)
        return false;
    const NavPath path = NavMesh::CalculatePath(*start, *goal);
    return !path.corners.empty() && Distance(path.corners.back(), *goal) <= gap;
}

} // namespace Vardello::Autoplay
