#include "legacy/units/states/EnemyDeathState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/systems/LootSpawnSystem.h"
#include "legacy/units/systems/UnitsSpawnSystem.h"

namespace Content::Scripts::States::StateVariants {

namespace {

using Fight = Balance::Balance::Fight;

void SetColliderEnabled(const Units::Unit& unit, bool enabled)
{
    if (Engine::Collider* collider = unit.Character().GetCollider())
        collider->SetEnabled(enabled);
}

} // namespace

void EnemyDeathState::OnEnter(Units::Unit& unit, EnemyDeathStateData& data)
{
    SetColliderEnabled(unit, false);
    // Only the camp's own enemies are counted by it.
    if (auto* enemy = dynamic_cast<Units::Enemy*>(&unit); enemy && data.Spawner)
        data.Spawner->RemoveEnemy(enemy);
    Engine::Character& character = unit.Character();
    if (data.Attacker)
        data.Attacker->Character().Combat().Targets().RemoveCandidate(character.Object());
    character.Combat().Targets().ClearPrimary();
    // Also without a body to fall: a dead enemy is nobody's target and cannot die again. Marked before the fall
    // stops the attack, so that a key still in the buffer is dropped rather than played.
    character.SetDead(true);
    if (unit.Ragdoll())
        Fall(unit, data);
    auto* loot = Utils::Service<Systems::Loot::LootSpawnSystem>::Get();
    if (loot && data.Spawner)
        loot->CreateRequest(data.Spawner->DropKey(), data.DeathPosition);
}

void EnemyDeathState::Fall(Units::Unit& unit, const EnemyDeathStateData& data)
{
    unit.ForceAttackStop();
    Engine::Ragdoll& ragdoll = *unit.Ragdoll();
    ragdoll.SetMode(Engine::RagdollMode::Falling);
    ragdoll.ApplyFallImpact({
        .impulse = data.ImpactVelocity * data.RagdollForceMultiplier * Fight::ENEMY_FALL_PUSH,
        .upward = Fight::FALL_UPWARD,
        .spin = Fight::ENEMY_FALL_SPIN,
        .strength = Fight::FALL_STRENGTH,
    });
}

void EnemyDeathState::OnExit(Units::Unit& unit, EnemyDeathStateData&)
{
    SetColliderEnabled(unit, true);
}

void EnemyDeathState::OnUpdate(Units::Unit& unit, EnemyDeathStateData& data, float deltaTime)
{
    if (!RunOut(data.DisappearingTimer, deltaTime))
        return;
    if (auto* spawnSystem = Utils::Service<Systems::UnitsSpawnSystem>::Get())
        spawnSystem->ReleaseUnit(unit);
    unit.MapElement().UnRegisterMapElement();
}

} // namespace Content::Scripts::States::StateVariants
