/*
 * Sets an enemy up and makes its decisions for each frame. Setup lets the base unit take the model
 * and camp, then draws a delay, equips combos if it holds none and looks up the player. An update
 * runs the base update and then, while the enemy is watching, the return to camp followed by the
 * targeting, which edits both the player's candidates and the enemy's own primary target. Both
 * checks use the player without testing him, so IsWatching must have passed first.
 */
#include "legacy/units/Enemy.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/RecordGuids.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/EnemyReturnToSpawnerState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::Units {

using States::UnitStates;

namespace {

// Leaves height out: from (0, 5, 0) to (3, 0, 4) it gives 5.
float GroundDistance(Engine::Vec3 from, Engine::Vec3 to)
{
    return glm::length(Engine::Vec2(to.x - from.x, to.z - from.z));
}

} // namespace

float Enemy::AggressionDelay()
{
    return Engine::Random().Range(Balance::Balance::Fight::MIN_AGGRESSION_DELAY,
                                  Balance::Balance::Fight::MAX_AGGRESSION_DELAY);
}

void Enemy::Setup(std::shared_ptr<DataModels::UnitModel> unitModel, Engine::Ref<Spawners::Spawner> spawner)
{
    // Must come first: it stores the model whose combo keys EquipOwnCombos reads.
    Unit::Setup(std::move(unitModel), std::move(spawner));
    aggressionDelayTimer = AggressionDelay();
    // A pooled enemy keeps the combos of its first setup.
    if (ComboOwner().Combos().empty())
        EquipOwnCombos();
    // Null when no player is stored yet; IsWatching then stays false until a later setup finds
    // one.
    player = Utils::Service<Player>::Get();
}

void Enemy::EquipOwnCombos()
{
    auto* combosModel = Utils::Service<DataModels::CombosModel>::Get();
    if (!combosModel)
        return;
    for (const std::string& key : Model()->ComboKeys()) {
        const auto combo = combosModel->CreateCombo(DataModels::NewRecordGuid(), key, false);
        // A key without a combo costs only that combo; the loop goes on to the next.
        if (!combo) {
            Engine::Log::Warning("[Enemy] {} has the combo {}, which the configuration lacks", Model()->Key(), key);
            continue;
        }
        combo->Ownership().TryEquip(ComboOwner());
    }
}

void Enemy::OnUpdate()
{
    Unit::OnUpdate();
    // Tested after the base update, which may have changed the state.
    if (!IsWatching())
        return;
    CheckReturnToSpawner();
    CheckCanBeTargeted();
}

bool Enemy::IsWatching() const
{
    return !IsDead() && !StateIs(UnitStates::Reaction()) && !StateIs(UnitStates::Spawn()) &&
           !StateIs(UnitStates::Attack()) && player && IsVisible;
}

void Enemy::CheckReturnToSpawner()
{
    // An enemy of no camp has nowhere to return to.
    if (!Spawner || Spawner == player->Spawner || Spawner->IsUnitInsideSpawner(*this, false) ||
        StateIs(UnitStates::EnemyReturnToSpawner()))
        return;
    // The test for this state above keeps the walk home from being started anew on each frame.
    ChangeState(UnitStates::EnemyReturnToSpawner(),
                std::make_shared<States::StateVariants::EnemyReturnToSpawnerData>(Spawner));
}

void Enemy::CheckCanBeTargeted()
{
    Engine::CombatTargets& playerTargets = player->Character().Combat().Targets();
    if (Spawner != player->Spawner) {
        const bool far = GroundDistance(player->Character().Object().Position(), Character().Object().Position()) >
                         parameters.attackDistance;
        const bool campFights = Spawner && Spawner->AnyFromSpawnerTriggered();
        // With an attack distance of 3 and the enemy 5 away, a player outside its camp is let go
        // if he is idle or the camp is not triggered; otherwise the enemy goes on to the delay
        // below.
        if (far && (player->StateIs(UnitStates::Idle()) || !campFights)) {
            playerTargets.RemoveCandidate(Character().Object());
            Character().Combat().Targets().ClearPrimary();
            // Drawn anew on each frame out of reach, so the wait is whole when he next comes near.
            aggressionDelayTimer = AggressionDelay();
            return;
        }
    }
    // The delay holds the enemy back only while he pushes a direction; once he stops, it targets
    // him at once, even with time left.
    if (aggressionDelayTimer > 0 && player->HasInput()) {
        aggressionDelayTimer -= Engine::Time::Delta();
        return;
    }
    playerTargets.AddCandidate(Character().Object());
    Character().Combat().Targets().SetPrimary(&player->Character().Object());
}

} // namespace Content::Scripts::Units
