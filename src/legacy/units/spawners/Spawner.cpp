/*
 * Connects a camp's bookkeeping with the scene: SpawnerCamp holds the counts, the spawn queue and
 * the refill moment, while this component spawns the units, tracks the living ones and shows the
 * timer. Creation builds the camp, start queues the saved enemies, and each update spawns what is
 * due, checks the refill and then the player's place. Deaths come in through RemoveEnemy, and a
 * refill that falls due goes through ResetSpawner, which queues new spawns for later updates. The
 * counts are written back on quit and on destruction.
 */
#include "legacy/units/spawners/Spawner.h"

#include "engine/character/Character.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/UnitsSpawnSystem.h"

#include <numbers>
#include <string_view>

namespace Content::Scripts::Spawners {

namespace {

/// The marker of the fight area is a disc 10 across at scale 1.
constexpr float MarkerDiameter = 10;

} // namespace

void Spawner::OnCreate()
{
    Initialize();
}

void Spawner::Initialize()
{
    // Nearly every other method uses the camp without a check, so this has to run before them.
    camp = std::make_unique<SpawnerCamp>(guid, unitsToSpawn, spawnerResetType, refreshRate);
    // A fight radius of 8 needs a disc 16 across, so the scale is 16 / 10 = 1.6.
    if (visualArea)
        visualArea->SetLocalScale(Engine::Vec3(fightRadius * 2 / MarkerDiameter));
    ClearTimerText();
}

void Spawner::OnStart()
{
    unitsSpawnSystem = Utils::Service<Systems::UnitsSpawnSystem>::Get();
    player = Utils::Service<Scripts::Units::Player>::Get();
    camp->QueueSavedEnemies(Engine::Time::Now());
}

void Spawner::OnUpdate()
{
    SpawnDueTasks();
    CheckRefresh();
    CheckPlayerInSpawner();
}

void Spawner::OnQuit()
{
    SyncCachedToSaved();
}

void Spawner::OnDestroy()
{
    SyncCachedToSaved();
}

void Spawner::CreateSpawnTask(const std::string& unitKey, float& delay)
{
    // The delay is passed on by reference, so one variable carries the spacing through a whole
    // batch.
    camp->CreateSpawnTask(unitKey, Engine::Time::Now(), delay);
}

void Spawner::SpawnDueTasks()
{
    // Takes every task that is due, so after a long frame several units may appear in one update.
    while (const auto task = camp->TakeDueTask(Engine::Time::Now()))
        SpawnEnemyInstant(task->UnitKey);
}

void Spawner::SpawnEnemyInstant(const std::string& unitKey)
{
    // The working count already holds the unit: it was raised when the task was queued, or read from the save.
    Scripts::Units::Unit* unit = unitsSpawnSystem ? unitsSpawnSystem->SpawnUnit(unitKey, *this) : nullptr;
    if (!unit) {
        Engine::Log::Error("Unit is null");
        return;
    }
    if (auto* enemy = dynamic_cast<Scripts::Units::Enemy*>(unit)) {
        aliveEnemies.emplace_back(enemy);
        return;
    }
    // A unit of another kind cannot join the living enemies, so it is handed back. The spawn
    // system is surely there, since it has just made the unit.
    Engine::Log::Error("Unit should be Enemy");
    unitsSpawnSystem->DisposeUnit(*unit);
}

void Spawner::RemoveEnemy(Scripts::Units::Enemy* enemy)
{
    if (!enemy) {
        Engine::Log::Error("Attempt to remove null enemy");
        return;
    }
    // An enemy no longer in the list is ignored, so a death reported twice counts once.
    const auto alive = std::ranges::find_if(aliveEnemies, [&](const auto& each) { return each == enemy; });
    if (alive == aliveEnemies.end() || !enemy->Model() || !camp->CachedCount(enemy->Model()->Key()))
        return;
    aliveEnemies.erase(alive);
    // The enemy is erased first, so the camp gets the number still left: with three listed, the
    // first death passes 2.
    camp->RemoveEnemy(enemy->Model()->Key(), AliveEnemiesCount());
}

void Spawner::ResetSpawner()
{
    camp->ResetSpawner(Engine::Time::Now());
    for (const auto& enemy : aliveEnemies)
        if (enemy)
            enemy->ResetUnit();
    ClearTimerText();
}

void Spawner::ResetByCheat()
{
    camp->ResetByCheat();
}

void Spawner::SyncCachedToSaved()
{
    // Destruction may come before the camp has been built; then there is nothing to write.
    if (camp)
        camp->SyncCachedToSaved();
}

int Spawner::CalculateMaxEnemies() const
{
    return camp->CalculateMaxEnemies();
}

void Spawner::CheckRefresh()
{
    if (!camp->RefreshPending())
        return;
    // The refill also cancels the pending one, so it runs once and the timer text stays empty
    // afterwards.
    if (camp->RefreshDue())
        ResetSpawner();
    else
        UpdateTimerUI(RemainingSecondsToRefresh());
}

void Spawner::CheckPlayerInSpawner()
{
    if (!player)
        return;
    // Height counts here. On leaving, the player's link is cleared only if it still points to this
    // camp, so that a camp far away does not wipe the claim of the one he stands in.
    if (glm::distance(player->Position(), Object().Position()) <= fightRadius)
        player->Spawner = this;
    else if (player->Spawner == this)
        player->Spawner = nullptr;
}

bool Spawner::IsUnitInsideSpawner(const Scripts::Units::Unit& unit, bool checkY) const
{
    // A unit 4 aside and 3 above is 5 away with checkY and 4 without, so a fight radius of 4.5
    // holds it only on the ground plane.
    Engine::Vec3 offset = unit.Position() - Object().Position();
    if (!checkY)
        offset.y = 0;
    return glm::length(offset) <= fightRadius;
}

bool Spawner::AnyFromSpawnerTriggered() const
{
    using States::UnitStates;
    return std::ranges::any_of(aliveEnemies, [](const Engine::Ref<Scripts::Units::Enemy>& enemy) {
        return enemy && (enemy->StateIs(UnitStates::CombatEnemy()) || enemy->StateIs(UnitStates::Attack()));
    });
}

Engine::Vec3 Spawner::GetFreePoint(float radius, float yOffset) const
{
    const float angle = Engine::Random().Range(0.f, 2 * std::numbers::pi_v<float>);
    // The distance, not the area, is drawn evenly, so spots lie denser toward the inner edge. A
    // radius of 8 gives distances from 2 to 8.
    const float distance = Engine::Random().Range(Balance::Balance::Camps::INNER_RING_SHARE * radius, radius);
    const Engine::Vec3 centre = Object().Position();
    return {centre.x + std::cos(angle) * distance, centre.y + yOffset, centre.z + std::sin(angle) * distance};
}

Engine::Vec3 Spawner::GetFreePointAvoidingOthers(float radius, float yOffset, int maxAttempts) const
{
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const Engine::Vec3 candidate = GetFreePoint(radius, yOffset);
        const bool crowded = std::ranges::any_of(aliveEnemies, [&](const Engine::Ref<Scripts::Units::Enemy>& enemy) {
            return enemy && glm::distance(enemy->Position(), candidate) < Balance::Balance::Camps::ELBOWROOM;
        });
        if (!crowded)
            return candidate;
    }
    // This last spot is not tested against the others, so a full camp still gets its unit. With
    // maxAttempts at 0 it is the only spot drawn.
    return GetFreePoint(radius, yOffset);
}

void Spawner::UpdateTimerUI(float seconds)
{
    SpawnerCamp::FormatTimer(seconds, timerBuffer);
    if (timerText)
        timerText->SetText(std::string_view(timerBuffer.data(), timerBuffer.size()));
}

void Spawner::ClearTimerText()
{
    if (timerText)
        timerText->SetText({});
}

Engine::SceneObject& Spawner::UnitsRoot() const
{
    // Without a parent set for them, the units go under the spawner's own object.
    return units ? *units : Object();
}

} // namespace Content::Scripts::Spawners
