/*
 * Drives the real player with a small state machine that is run anew on each update. The steps
 * have a fixed priority: a running spin blocks the rest, then come the potion, the combo and the
 * choice to train, and only then does the mode decide where to walk or whether to spin. Starting a
 * combo ends the update, so walking and training wait for it. Walks to stations and spawners share
 * one route and one repath timer, and the list of stations is renewed only when a spawner is
 * picked.
 */
#include "devtools/balance/BalanceSimAutoplayer.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "combat/units/UnitCache.h"
#include "devtools/balance/SimMath.h"
#include "economy/potions/HealthPotion.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"

namespace Vardello::BalanceSimulator {

using SlotTrainer::SlotTrainerStation;

namespace {

// A cleared spawner that will spawn again is not spent, so it stays a goal worth walking to.
bool IsSpent(const Spawner& spawner)
{
    return spawner.IsCleared() && spawner.stopSpawningAfterCleared;
}

/// Unlike the player's own search, this one sees through walls.
EnemyController* FindNearestEnemy(const PlayerController& player)
{
    Best<Unit> nearest;
    for (Unit* unit : UnitCache::Instance().Values()) {
        if (!unit || !unit->CanBeTargeted() || !unit->definition || unit->definition->type != Units::UnitTypes::Enemy)
            continue;
        // The negated distance makes the nearest enemy the best offer: of enemies at 4 m and 9 m,
        // -4 beats -9.
        if (const float distance = player.GroundDistanceTo(unit->Object().Position()); distance < player.AggroRadius())
            nearest.Offer(*unit, -distance);
    }
    // Null when nobody is in range, and also when the nearest one is not an EnemyController.
    return dynamic_cast<EnemyController*>(nearest.winner);
}

/// The corners of the way round the walls; none where the navigation mesh knows no way.
std::vector<Vec3> RouteBetween(Vec3 from, Vec3 to)
{
    // A station stands in a hole of the mesh.
    constexpr float SearchRadius = 3;
    // Without a mesh point within the radius, the raw target is tried as it is.
    return NavMesh::CalculatePath(from, NavMesh::Sample(to, SearchRadius).value_or(to)).corners;
}

} // namespace

void BalanceSimAutoplayer::SetConfig(std::shared_ptr<const BalanceSimConfig> cfg)
{
    // The other methods read the config without a check, so it must never become null.
    if (cfg)
        config = std::move(cfg);
}

void BalanceSimAutoplayer::OnStart()
{
    player = Service<PlayerController>::Get();
    if (player)
        PickNextSpawner();
}

void BalanceSimAutoplayer::OnUpdate()
{
    if (!player || !player->IsAlive() || config->mode == BalanceSimConfig::SimulationMode::PureSquares)
        return;
    // No potion, combo or step may interrupt a spin. Setting the mode again makes the next spin
    // follow once this one ends.
    if (currentStation && currentStation->IsSpinInProgress()) {
        mode = Mode::Training;
        return;
    }
    TryUsePotion();
    // The Fighting mode has no branch of its own below: once no combo can be started, the player
    // walks to its spawner.
    if (TryUseCombo()) {
        mode = Mode::Fighting;
        return;
    }
    // The draw is made on each update that gets here with enough energy, not once per visit. At
    // the default 0.35 it succeeds after about three such updates on average.
    if (config->enableTraining && CanStartTraining() && Random().NextDouble() < config->chanceToTrainWhenPossible)
        SeekNearestStation();

    if (mode == Mode::Training)
        SpinOnce();
    else if (mode == Mode::SeekTrainingStation)
        WalkToStation();
    else
        WalkToSpawner();
}

void BalanceSimAutoplayer::TryUsePotion()
{
    // A second potion would replace the first one's healing, and three frames would waste them all.
    Potions::HealthPotion* potion = player->healthPotion.get();
    // With the default 0.35 and a maximum of 120 HP, it drinks at 42 HP or less.
    if (potion && !potion->IsHealing() && player->Hp() <= config->potionUseHpPercent * player->hpMax.Value())
        potion->Use(player);
}

bool BalanceSimAutoplayer::TryUseCombo()
{
    // A combo that is still playing gives false, so the update goes on to training and movement
    // meanwhile.
    if (!player->comboExecutor || player->comboExecutor->IsActive())
        return false;
    const auto& combos = player->combos.Items();
    const auto combo = std::ranges::find_if(combos, &Combat::RuntimeCombo::IsUnlocked);
    EnemyController* enemy = FindNearestEnemy(*player);
    if (!enemy || combo == combos.end())
        return false;
    player->comboExecutor->StartCombo(combo->get(), enemy);
    return true;
}

bool BalanceSimAutoplayer::CanStartTraining() const
{
    return !stations.empty() && player->Energy() >= config->minEnergyToStartTraining;
}

void BalanceSimAutoplayer::SeekNearestStation()
{
    Best<SlotTrainerStation> nearest;
    for (SlotTrainerStation* station : stations)
        if (station)
            nearest.Offer(*station, -player->GroundDistanceTo(station->Position()));
    currentStation = nearest.winner;
    currentTrainingSpins = 0;
    // Without a station left, the mode falls back to the spawners instead of waiting for one.
    mode = currentStation ? Mode::SeekTrainingStation : Mode::SeekSpawner;
}

void BalanceSimAutoplayer::WalkToStation()
{
    if (!currentStation)
        SeekNearestStation();
    if (!currentStation)
        return;
    MoveTowards(currentStation->Position());
    // This radius must not be smaller than the one at which MoveTowards halts, or the player would
    // stop short and never count as arrived.
    if (player->GroundDistanceTo(currentStation->Position()) <= std::max(config->stopDistance, 0.1f))
        mode = Mode::Training;
}

void BalanceSimAutoplayer::SpinOnce()
{
    // A setting below 1 still allows one spin. Energy is checked before each spin, as the last one
    // may have used it up.
    const bool maySpin =
        currentStation && currentTrainingSpins < std::max(config->slotTrainerSpinsPerSession, 1) && CanStartTraining();
    // A refused spin ends the session just as the spin limit or a lack of energy does.
    if (const auto result = maySpin ? currentStation->TrySpin(*player) : std::nullopt) {
        currentStation->ApplyRewards(*result, *player);
        ++currentTrainingSpins;
    } else {
        currentStation = nullptr;
        mode = Mode::SeekSpawner;
    }
}

void BalanceSimAutoplayer::WalkToSpawner()
{
    if (!currentSpawner)
        PickNextSpawner();
    if (!currentSpawner)
        return;
    // The new choice is walked to from the next update on.
    if (IsSpent(*currentSpawner))
        PickNextSpawner();
    else
        MoveTowards(currentSpawner->Position());
}

void BalanceSimAutoplayer::PickNextSpawner()
{
    const std::vector<SlotTrainerStation*> found = Scenes::FindAll<SlotTrainerStation>();
    stations.assign(found.begin(), found.end());

    // Spent spawners serve only as a fallback. When all are spent, the nearest is still chosen,
    // but WalkToSpawner picks again on each update instead of moving.
    Best<Spawner> nearest, nearestUnspent;
    for (Spawner* spawner : Scenes::FindAll<Spawner>()) {
        const float nearness = -player->GroundDistanceTo(spawner->Position());
        nearest.Offer(*spawner, nearness);
        if (!IsSpent(*spawner))
            nearestUnspent.Offer(*spawner, nearness);
    }
    currentSpawner = nearestUnspent.winner ? nearestUnspent.winner : nearest.winner;
    mode = Mode::SeekSpawner;
}

void BalanceSimAutoplayer::MoveTowards(Vec3 target)
{
    // A new target is taken up only when the timer runs out, so after a change of goal the player
    // may follow the old route for up to one interval.
    if (Time::Now() >= nextRepathAt) {
        moveTarget = target;
        route = RouteBetween(player->Position(), target);
        nextRepathAt = Time::Now() + std::max(repathIntervalSeconds, 0.05f);
    }
    if (player->GroundDistanceTo(moveTarget) <= std::max(config->stopDistance, 0.01f))
        return;

    const float stride = player->MoveSpeed() * Time::Delta();
    // Corners within one step are dropped, or the player would overshoot them and turn back. At 6
    // m/s and a 0.02 s frame, that is 0.12 m.
    while (!route.empty() && player->GroundDistanceTo(route.front()) <= stride)
        route.erase(route.begin());
    // With no corners left, or no route found, it heads straight for the target. Height is left
    // out of the heading.
    const Vec3 heading = Flat((route.empty() ? moveTarget : route.front()) - player->Position());
    player->ChangePosition(Normalized(heading) * stride, "BalanceSimAutoplayer.Move");
}

} // namespace Vardello::BalanceSimulator
