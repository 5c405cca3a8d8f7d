#include "legacy/units/states/EnemyDeathState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/UnitStateSupport.h"

namespace Content::Scripts::States::StateVariants {

namespace {

void SetColliderEnabled(const Units::Unit& unit, bool enabled)
{
    if (Engine::Collider* collider = unit.Character().GetCollider())
        collider->SetEnabled(enabled);
}

} // namespace

void EnemyDeathState::OnEnter(Units::Unit& unit, EnemyDeathStateData& data)
{
    SetColliderEnabled(unit, false);
    Engine::Character& character = unit.Character();
    if (data.Attacker)
        data.Attacker->Character().Combat().Targets().RemoveCandidate(character.Object());
    character.Combat().Targets().ClearPrimary();
    if (unit.Ragdoll())
        Fall(unit, data);
    // Also without a body to fall: a dead enemy is nobody's target and cannot die again.
    character.SetDead(true);
}

void EnemyDeathState::Fall(Units::Unit& unit, const EnemyDeathStateData& data)
{
    unit.ForceAttackStop();
    Engine::Ragdoll& ragdoll = *unit.Ragdoll();
    ragdoll.SetMode(Engine::RagdollMode::Falling);
    ragdoll.ApplyFallImpact({
        .impulse = data.ImpactVelocity * data.RagdollForceMultiplier * 3.f,
        .upward = 0.2f,
        .spin = 0.15f,
        .strength = 1,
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
    unit.UnRegisterMapElement();
}

} // namespace Content::Scripts::States::StateVariants
