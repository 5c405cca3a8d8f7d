/*
 * Keeps a group of enemies in an area through saved cells for the live count, the next spawn, the
 * cooldown, the final clear and the first kill. OnStart creates the cells, and OnUpdate then
 * restores or fills the group once before it refills a cleared group or replaces single losses.
 * SpawnOne raises the count and gives the enemy a notifier that leads back to OnEnemyDespawned,
 * which lowers the count and, at zero, marks the clear or starts the cooldown. Code that can run
 * before OnStart has to check that the cells exist.
 */
#include "combat/units/Spawner.h"

#include "combat/units/EnemyController.h"
#include "combat/units/OptionalKey.h"
#include "combat/units/PlayerController.h"
#include "combat/units/SpawnersCache.h"
#include "economy/loot/LootKinds.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/LineRenderer.h"
#include "foundation/services/SceneObjectPool.h"
#include "foundation/services/TimeService.h"
#include "foundation/util/NavMeshUtils.h"
#include "world/map/MapZone.h"

#include <cmath>

namespace Vardello {

namespace {

constexpr int PointAttempts = 12;
/// The most that a developer spawns at once; a saved count further above the maximum is a damaged one.
constexpr int MaxSurplus = 10;

} // namespace

// The suffixes are part of the save format: after a rename, a cell no longer finds its old value
// and starts from the default given here.
Spawner::SavedState::SavedState(const std::string& prefix)
    : alive(prefix + "_Alive", 0, false), nextSpawnTime(prefix + "_NextSpawn", {}, false),
      isCleared(prefix + "_Cleared", false, false), cooldownEnd(prefix + "_CooldownEnd", {}, false),
      firstKillDone(prefix + "_FirstKillDone", false, false)
{
}

void Spawner::SavedState::Flush()
{
    alive.Flush();
    nextSpawnTime.Flush();
    isCleared.Flush();
    cooldownEnd.Flush();
    firstKillDone.Flush();
}

void Spawner::OnCreate()
{
    if (!enemyDef && data)
        enemyDef = data->GetByKey(enemyKey);
    if (zoneKey.empty())
        zoneKey = Object().Parent() ? ZoneKeyOfParent(Object().Parent()->Name()) : std::string();
}

void Spawner::OnStart()
{
    // The cells come first, since whoever hears of the registration asks for their values.
    saved.emplace("Spawner_" + spawnerKey);

    // A damaged save, or a clock that was set back, must not keep the group away for longer than one cooldown.
    if (const GameTime latest = TimeService::Now().AddSeconds(clearCooldownSeconds);
        saved->cooldownEnd.Value() > latest)
        saved->cooldownEnd.SetWithoutSave(latest);

    UpdateSpawnAreaVisualization();
    SpawnersCache::RegisterOrReplace(spawnerKey, this);
}

// While the zone is closed, even the saved group waits to be restored. The hold is tested last
// because the test can end it: a player who walks off during the cooldown does not use it up.
void Spawner::OnUpdate()
{
    if (!HasTemplate() || !IsZoneOpen())
        return;
    if (!std::exchange(initialSpawnDone, true))
        RunInitialSpawn();
    if (WasPermanentlyCleared() || IsOnClearCooldown() || IsRefillHeld())
        return;

    // A running cooldown has already returned above, so a cooldown end that is still set here is
    // one that has passed.
    if (AwaitsRefill())
        Refill();
    else
        ReplaceLosses();
}

void Spawner::OnPause(bool paused)
{
    if (paused && saved)
        saved->Flush();
}

void Spawner::OnQuit()
{
    // The enemies that the quit destroys stay counted.
    isDestroying = true;
    if (saved)
        saved->Flush();
}

void Spawner::OnDestroy()
{
    OnQuit();
    SpawnersCache::Instance().Unregister(spawnerKey, this);
}

void Spawner::RunInitialSpawn()
{
    if (SavableCache::Contains(saved->alive.Key()))
        RestoreState();
    else if (fillOnStart && !WasPermanentlyCleared() && !AwaitsRefill())
        Spawn(maxAlive);
}

// The saved count is read first and then zeroed, because SpawnOne counts up from the cell: 3 saved
// enemies would otherwise become 6. A group that is cleared or awaits its refill stays at zero.
void Spawner::RestoreState()
{
    const int count = CountToRestore();
    saved->alive.SetWithoutSave(0);
    if (WasPermanentlyCleared() || AwaitsRefill())
        return;

    Spawn(count);
    if (AliveCount() < maxAlive)
        ScheduleNextSpawn();
}

// Adds the spawns that fell due while the game was closed. With 1 alive, a maximum of 5, an
// interval of 3 seconds and a due time 7 seconds ago, floor(7 / 3) + 1 = 3 were missed, so 4 come
// back.
int Spawner::CountToRestore() const
{
    const int alive = std::max(saved->alive.Value(), 0);
    // With a maximum of 5, a saved 15 still counts as a developer's surplus, while 16 falls back
    // to 5. Subtracting from the count, which is not negative here, cannot overflow.
    if (fillOnStart || alive - MaxSurplus > maxAlive)
        return maxAlive;

    const GameTime due = saved->nextSpawnTime.Value();
    if (alive >= maxAlive || due == GameTime() || !TimeService::InPast(due))
        return alive;
    // Without an interval there is nothing to divide by, and the losses count as made good at
    // once.
    if (spawnInterval <= 0)
        return maxAlive;

    const double missed = std::floor((TimeService::Now() - due).TotalSeconds() / spawnInterval) + 1;
    // The cap is applied before the cast, since a long absence with a short interval could exceed
    // an int.
    return static_cast<int>(std::min<double>(alive + missed, maxAlive));
}

// Once the player is away, or there is none, the hold is gone for good and his return does not
// renew it.
bool Spawner::IsRefillHeld()
{
    refillHeld = refillHeld && IsPlayerNear();
    return refillHeld;
}

bool Spawner::IsPlayerNear() const
{
    const PlayerController* player = Service<PlayerController>::Get();
    if (!player)
        return false;
    return Distance(Flat(player->Position()), Flat(Position())) < HeldRefillReach();
}

// With a circle of radius 2, a detect radius of 8 and a return radius of 12, sight is 10 and chase
// 12, so the result is 15.5. A rectangle counts by half its diagonal, which reaches its corners.
float Spawner::HeldRefillReach() const
{
    // A fresh enemy would come for a player within its sight of the area or within the reach of its chase, and a
    // fight drifts that far from the area's middle.
    const float area = shape == SpawnerShape::Rectangle ? glm::length(size) / 2 : radius;
    const float sight = area + std::max(enemyParams.detectRadius, 0.f);
    const float chase = std::max(enemyParams.returnToSpawnerRadius, 0.f);
    return std::max(sight, chase) + PlayerClearance;
}

bool Spawner::AwaitsRefill() const
{
    return mode == SpawnerMode::CooldownAfterFullClear && saved->cooldownEnd.Value() != GameTime();
}

void Spawner::Refill()
{
    // Without this reset AwaitsRefill would stay true, and another whole group would appear in the
    // next frame.
    saved->cooldownEnd.SetWithoutSave({});
    Spawn(maxAlive);
}

// With an interval of 3 seconds, a full group that loses one at second 10 gets a replacement at
// 13. A second loss at 11 does not move that time, and its own replacement follows at 16.
void Spawner::ReplaceLosses()
{
    if (AliveCount() >= maxAlive) {
        wasFull = true;
        return;
    }
    // A group that was full waits a whole interval after its first loss.
    if (std::exchange(wasFull, false))
        ScheduleNextSpawn();
    if (TimeService::InFuture(saved->nextSpawnTime.Value()))
        return;

    SpawnOne();
    // Scheduled even when SpawnOne placed nothing, so a template without an EnemyController is
    // tried once an interval and not in each frame.
    ScheduleNextSpawn();
}

void Spawner::ScheduleNextSpawn()
{
    saved->nextSpawnTime.SetWithoutSave(TimeService::Now().AddSeconds(spawnInterval));
}

void Spawner::Spawn(int count)
{
    for (int i = 0; i < count; ++i)
        SpawnOne();
}

void Spawner::SpawnOne()
{
    SceneObject& object = SceneObjectPool::Instantiate(enemyDef->unitTemplate, GetRandomPointInside(), {});
    EnemyController* enemy = object.Find<EnemyController>();
    if (!enemy) {
        SceneObjectPool::Destroy(object);
        return;
    }

    enemy->ResetForPool();
    enemy->SetupFromSpawner(*this);
    // The enemy may outlive its spawner, hence the Ref. The captured life tells OnEnemyDespawned
    // which enemy has gone, for comparison with the first-kill carrier.
    object.GetOrAdd<DespawnNotifier>().Init([self = Ref<Spawner>(this), life = enemy->GetLife()] {
        if (self)
            self->OnEnemyDespawned(life);
    });
    saved->alive.SetWithoutSave(AliveCount() + 1);
}

void Spawner::OnEnemyDespawned(Life enemy)
{
    if (isDestroying)
        return;

    // Stamped first, so that every write below takes the new count along.
    saved->alive.SetWithoutSave(AliveCount() - 1);
    if (firstKillCarrier == enemy) {
        firstKillCarrier.reset();
        saved->firstKillDone.SetValue(true);
    }
    if (AliveCount() > 0)
        return;

    // Listeners see a count of zero, but the clear or the cooldown that follows from it is not
    // written yet.
    OnBecameEmpty.Raise(*this);
    // Clearing for good takes precedence over the cooldown mode.
    if (stopSpawningAfterCleared)
        saved->isCleared.SetValue(true);
    else if (mode == SpawnerMode::CooldownAfterFullClear)
        saved->cooldownEnd.SetValue(TimeService::Now().AddSeconds(clearCooldownSeconds));
}

// The same carrier may ask again and gets the shard again, while others are refused until it
// despawns. The carrier itself is not saved, only that the reward is done, so after a restart
// another enemy can take it on.
Loot::LootPtr Spawner::TryConsumeFirstKillLoot(const Component& carrier)
{
    const bool isOffered = enemyParams.dropComboOnFirstKill && IsKeySet(enemyParams.firstKillComboKey);
    const bool isCarriedByAnother = firstKillCarrier && *firstKillCarrier != carrier.GetLife();
    if (!isOffered || isCarriedByAnother || !saved || saved->firstKillDone.Value())
        return nullptr;

    firstKillCarrier = carrier.GetLife();
    return std::make_shared<Loot::ShardsLoot>(enemyParams.firstKillComboKey, 1, enemyParams.firstKillAutoEquip,
                                              enemyParams.firstKillEquipSlot);
}

bool Spawner::IsCleared() const
{
    // The order matters: a count above zero implies that the cells exist, so they are not touched
    // before OnStart.
    return AliveCount() <= 0 || saved->isCleared.Value();
}

bool Spawner::WasPermanentlyCleared() const
{
    return stopSpawningAfterCleared && saved && saved->isCleared.Value();
}

bool Spawner::IsOnClearCooldown() const
{
    return saved && TimeService::InFuture(saved->cooldownEnd.Value());
}

float Spawner::CooldownRemaining() const
{
    if (!IsOnClearCooldown())
        return 0;
    return static_cast<float>((saved->cooldownEnd.Value() - TimeService::Now()).TotalSeconds());
}

// With 4 of 10 seconds left this is 0.6; without a running cooldown it is 1.
float Spawner::Progress() const
{
    return clearCooldownSeconds > 0 ? 1 - CooldownRemaining() / clearCooldownSeconds : 1;
}

bool Spawner::IsZoneOpen() const
{
    const Map::MapZone* zone = zoneKey.empty() ? nullptr : Map::MapZonesCache::Instance().Get(zoneKey);
    return !zone || zone->IsOpen();
}

std::string Spawner::ZoneKeyOfParent(std::string_view parentName)
{
    for (const std::string_view name : {"Zone1", "Zone2", "Zone3", "Zone4"})
        if (parentName == name)
            return ToLower(name);
    return {};
}

Vec3 Spawner::GetRandomPointInside() const
{
    if (shape == SpawnerShape::Rectangle)
        return NavMeshSamplingUtils::RandomPointInRectangleOnNavMesh(Position(), size, PointAttempts);
    return NavMeshSamplingUtils::RandomPointInCircleOnNavMesh(Position(), radius, PointAttempts);
}

void Spawner::UpdateSpawnAreaVisualization()
{
    if (!lineRenderer)
        return;

    if (shape == SpawnerShape::Rectangle) {
        const Vec2 half = size / 2.f;
        lineRenderer->points = {{-half.x, 0, -half.y}, {half.x, 0, -half.y}, {half.x, 0, half.y}, {-half.x, 0, half.y}};
    } else {
        lineRenderer->SetCircle(radius, 32);
    }
    // The corners were laid out around the origin and become fixed world points here, so a spawner
    // that has moved needs another call.
    for (Vec3& point : lineRenderer->points)
        point += Position() + Axis::Up * 0.1f;
    lineRenderer->worldSpace = true;
    lineRenderer->loop = true;
    lineRenderer->facing = LineFacing::Ground;
    lineRenderer->SetColor(spawnAreaColor);
}

bool Spawner::CheatSkipClearCooldown(TimeSpan amount)
{
    if (amount <= TimeSpan() || !IsOnClearCooldown())
        return false;
    const GameTime end = saved->cooldownEnd.Value().Add(TimeSpan() - amount);
    // Skipping 4 of 10 seconds leaves 6. Skipping more sets an end one second ago, not the zero
    // time, which would mean no cooldown and bring the group back one by one instead of at once.
    saved->cooldownEnd.SetValue(TimeService::InFuture(end) ? end : TimeService::Now().AddSeconds(-1));
    return true;
}

// May push the group above maxAlive; ReplaceLosses then adds nobody until the count has dropped
// below it.
void Spawner::SpawnRandomOneToTen()
{
    if (HasTemplate() && saved)
        Spawn(Random().Range(1, MaxSurplus + 1));
}

} // namespace Vardello
