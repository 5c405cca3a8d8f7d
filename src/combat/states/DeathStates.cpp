/*
 * Runs the deaths and revivals of enemies, the player and nodes as states, with timers kept in
 * each unit's state data. Fall and Rise hold the steps that they share. An enemy is thrown back,
 * drops its loot and returns to its pool when its timer ends. The player goes on from death to the
 * review state, which heals and places the unit and keeps it untargetable for a while. Each death
 * takes the unit out of UnitCache, and the two reviving states register it again only when their
 * timer has run out.
 */
#include "combat/states/DeathStates.h"

#include "combat/Balance/Balance.h"
#include "combat/feedback/TimedEffectsSystem.h"
#include "combat/states/UnitStates.h"
#include "combat/units/CombatListeners.h"
#include "combat/units/DespawnNotifier.h"
#include "combat/units/PositionLog.h"
#include "combat/units/RespawnPoint.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"
#include "economy/loot/LootDropper.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/services/SceneObjectPool.h"
#include "world/sound/SoundManager.h"

namespace Vardello::States::StateVariants {

namespace {

constexpr const char* DeadFlag = "IsDead";
// Fall sets a reason and Rise clears it by the same name, so a death state and its revival must
// use the same constant.
constexpr const char* DeathReason = "death";
constexpr const char* NodeDeathReason = "node_death";
constexpr const char* ReviveReason = "revive";
/// How long anyone but the player takes to come back.
constexpr float ReviveDuration = 1;

// A unit without a collider is left as it is.
void SetColliderEnabled(Unit& unit, bool enabled)
{
    if (Collider* collider = unit.Object().Find<Collider>())
        collider->SetEnabled(enabled);
}

/// What every death does: the unit stops walking and fighting, falls, and cannot be targeted.
void Fall(Unit& unit, const char* reason)
{
    unit.SetAgentEnabled(false);
    unit.CancelCombo();
    unit.SetUntargetable(reason);
    unit.SetAnimatorFlag(DeadFlag, true);
}

/// Undoes Fall, but for the animation, and restores the hit points.
void Rise(Unit& unit, const char* reason)
{
    unit.ClearUntargetable(reason);
    unit.SetHp(unit.hpMax.Value());
    SetColliderEnabled(unit, true);
    unit.SetAgentEnabled(true);
    unit.HaltAndForgetPath();
}

// Reports only units whose definition has the type Enemy; of these, bosses also go to the
// listener, if one is registered.
void ReportKill(const Unit& unit)
{
    if (!unit.definition || unit.definition->type != Units::UnitTypes::Enemy)
        return;
    const bool isBoss = unit.definition->rank == Units::UnitRank::Boss;
    Analytics::Send(EnemyKilledEvent(unit.definition->key, isBoss));
    if (IBossKillListener* listener = Service<IBossKillListener>::Get(); listener && isBoss)
        listener->NotifyBossKilled();
}

void DropLoot(const Unit& unit)
{
    if (unit.PrerolledLoot().empty())
        Log::Warning("[EnemyDeath] {}: the prerolled loot is empty at death", unit.Object().Name());
    else
        Loot::LootDropper::Drop(unit.PrerolledLoot(), unit.Object().Position());
}

// Gravity changes the speed before the move. On reaching the ground height the body is set onto it
// and loses all speed, which also makes EnemyDeathState::OnUpdate stop calling this.
void Fly(SceneObject& body, EnemyDeathStateData& data, float deltaTime)
{
    data.flyVelocity.y -= EnemyDeathState::FlyGravity * deltaTime;
    Vec3 position = body.Position() + data.flyVelocity * deltaTime;
    if (position.y < data.groundY) {
        position.y = data.groundY;
        data.flyVelocity = {};
    }
    body.SetPosition(position);
}

void Vanish(Unit& unit)
{
    if (auto* effects = Service<Systems::TimedEffectsSystem>::Get(); effects && unit.goneEffect)
        effects->SpawnEffect(unit.goneEffect, unit.Object().Position(), {});

    // Looked up while the body is still in the scene, but told only after it has been given back,
    // so whoever is notified finds the despawn done.
    DespawnNotifier* notifier = unit.Object().Find<DespawnNotifier>();
    SceneObjectPool::Destroy(unit.Object());
    if (notifier)
        notifier->NotifyAndDetach();
}

} // namespace

void EnemyDeathState::OnEnter(Unit& unit, EnemyDeathStateData& data) const
{
    ReportKill(unit);
    Sound::PlayOneShot(Sound::SoundNames::COMBAT_DEATH);
    // An enemy's collider is on while it dies, whereas the player and nodes switch theirs off.
    SetColliderEnabled(unit, true);
    Fall(unit, DeathReason);

    const SceneObject& body = unit.Object();
    const Vec3 away = Flat(body.Position() - unit.LastDamageSourcePos());
    // Thrown away from the last source of damage: a unit at x = 3 hit from x = 1 flies towards +x.
    // If both are in nearly the same place, there is no direction to normalise, and the body's
    // forward is used.
    const Vec3 direction = SqrLength(away) > 1e-4f ? Normalized(away) : body.Forward();
    // The random length keeps enemies that die together from all vanishing in the same frame.
    data.deathTimer = Random().Range(1.f, 1.6f);
    data.flyVelocity = direction * FlyHorizontalSpeed + Axis::Up * FlyVerticalSpeed;
    // The height at death serves as the floor for the whole flight; the terrain under the landing
    // place is not consulted.
    data.groundY = body.Position().y;

    DropLoot(unit);
    UnitCache::Unregister(unit);
}

void EnemyDeathState::OnUpdate(Unit& unit, EnemyDeathStateData& data, float deltaTime) const
{
    if (SqrLength(data.flyVelocity) > 1e-4f)
        Fly(unit.Object(), data, deltaTime);
    // Vanish gives the unit back to the pool, so nothing may use it afterwards.
    if ((data.deathTimer -= deltaTime) <= 0)
        Vanish(unit);
}

void PlayerDeathState::OnEnter(Unit& unit, PlayerDeathStateData& data) const
{
    data.timer = DeathAnimDuration;
    Analytics::Send(PlayerDeathEvent("combat", PositionText(unit.Object().Position())));
    Sound::PlayOneShot(Sound::SoundNames::COMBAT_DEATH);
    unit.HaltAgent();
    SetColliderEnabled(unit, false);
    Fall(unit, DeathReason);
    UnitCache::Unregister(unit);
    if (IDeathScreen* screen = Service<IDeathScreen>::Get())
        screen->ShowDeathScreen();
}

void PlayerDeathState::OnUpdate(Unit& unit, PlayerDeathStateData& data, float deltaTime) const
{
    if ((data.timer -= deltaTime) <= 0)
        unit.ForceChangeState(UnitStates::Review);
}

// Lowers the flag that Fall raised, since Rise leaves the animation alone.
void PlayerDeathState::OnExit(Unit& unit, PlayerDeathStateData&) const
{
    unit.SetAnimatorFlag(DeadFlag, false);
    if (IDeathScreen* screen = Service<IDeathScreen>::Get())
        screen->HideDeathScreen();
}

void ReviewState::OnEnter(Unit& unit, ReviewStateData& data) const
{
    unit.LockMovement(REVIVE);
    // Must name the reason that PlayerDeathState gave to Fall, or the unit would stay untargetable
    // for it.
    Rise(unit, DeathReason);
    if (IsPlayer(&unit))
        RespawnPoint::Place(unit);
    data.timer = IsPlayer(&unit) ? Balance::PLAYER_REVIVE_IMMUNITY_DURATION : ReviveDuration;
    // Comes after Rise has lifted the death's reason: the unit already has its hit points back,
    // but stays protected until the timer ends.
    unit.SetUntargetable(ReviveReason);
}

void ReviewState::OnUpdate(Unit& unit, ReviewStateData& data, float deltaTime) const
{
    if ((data.timer -= deltaTime) > 0)
        return;
    // Clears every reason and block, not only those set on entering, before the unit can be found
    // in the cache again.
    unit.ClearAllUntargetable();
    unit.ClearAllMovementBlocks();
    UnitCache::Register(unit);
    if (IsPlayer(&unit))
        unit.ClearCurrentState();
}

// Has no timer: the node stays down until something else changes its state.
void NodeDeathState::OnEnter(Unit& unit, NodeDeathStateData&) const
{
    SetColliderEnabled(unit, false);
    Fall(unit, NodeDeathReason);
    UnitCache::Unregister(unit);
}

void NodeDeathState::OnExit(Unit& unit, NodeDeathStateData&) const
{
    unit.SetAnimatorFlag(DeadFlag, false);
}

void NodeReviveState::OnEnter(Unit& unit, NodeReviveStateData& data) const
{
    Rise(unit, NodeDeathReason);
    data.timer = ReviveDuration;
    unit.SetUntargetable(NODE_REVIVE);
}

void NodeReviveState::OnUpdate(Unit& unit, NodeReviveStateData& data, float deltaTime) const
{
    if ((data.timer -= deltaTime) > 0)
        return;
    // Leaves the state before registering, so that OnExit has lifted the lock by the time the node
    // is back in the cache.
    unit.ClearCurrentState();
    UnitCache::Register(unit);
}

void NodeReviveState::OnExit(Unit& unit, NodeReviveStateData&) const
{
    // Here rather than when the time is up, so that a node that dies again meanwhile does not keep the lock.
    unit.ClearUntargetable(NODE_REVIVE);
}

} // namespace Vardello::States::StateVariants
