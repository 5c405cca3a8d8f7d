/*
 * Carries the shared life of a unit: it joins the UnitCache at its start, and in each frame it
 * runs its state machine and then looks for its target. Damage passes through TakeDamage, which
 * lowers the hit points and calls the hooks that derived units override. The remaining methods
 * turn the unit, set its agent's pace and place it on the navigation mesh.
 */
#include "combat/units/Unit.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/IncomingHit.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/util/DebugSystem.h"
#include "world/root/GameManager.h"

#include <cmath>

namespace Vardello {

namespace {

constexpr float AgentAcceleration = 20;
constexpr float NavMeshSnapDistance = 10;
constexpr float TurnSharpness = 10;

} // namespace

bool& Unit::EnablePrecisionDamage()
{
    return Global<bool, struct PrecisionDamageSwitch>();
}

void Unit::OnCreate()
{
    if (!IsAlive())
        SetHp(hpMax.Value());

    ResetAgentPace();
    if (agent) {
        // The unit turns itself through Face, and an agent that also turned it would work against
        // that.
        agent->updateRotation = false;
        agent->acceleration = AgentAcceleration;
    }
    SnapToNavMesh();
}

void Unit::OnStart()
{
    // One that died before its first frame has left the registry, and must not come back.
    if (IsAlive())
        EnsureInitialized();
}

void Unit::OnUpdate()
{
    UpdateState(Time::Delta());
    RefreshEngagement();
}

void Unit::EnsureDefinition()
{
    if (definition && definition->key == unitKey)
        return;
    const GameManager* game = GameManager::Instance();
    definition = game && game->unitData ? game->unitData->GetByKey(unitKey) : nullptr;
}

void Unit::EnsureInitialized()
{
    EnsureDefinition();
    UnitCache::Register(this);
}

// The hit points change before the feedback, so listeners read the new value. A blow of 25 against
// 10 leaves 0, yet the feedback and the lifesteal are given the full 25.
void Unit::TakeDamage(Unit* attacker, const Combat::Strike* strike, float amount)
{
    if (!IsAlive() || IsSheltered())
        return;

    lastDamageTime = Time::Now();
    if (attacker)
        lastDamageSourcePos = attacker->Object().Position();

    IncomingHit hit(attacker, *this, strike);
    const float dealt = ApplyDefense(strike, hit.Roll(amount));
    SetHp(std::max(hp - dealt, 0.0));
    hit.Announce(dealt);
    hit.StealLife(dealt);

    OnDamaged(hit.Describe(dealt));
    if (!IsAlive())
        OnDeath();
}

void Unit::OnDamaged(const HitInfo& hit)
{
    OnTakeDamage.Raise(hit);
}

void Unit::RefreshEngagement()
{
    Unit* target = TryGetCurrentTarget(AggroRadius());
    // A combo under way keeps its target even when the search finds none within the aggro radius.
    if (!target && IsPlayingCombo() && comboExecutor->HasTarget())
        target = comboExecutor->CurrentTarget();

    // Stamped only at the change from a target to none, so the time does not move on while the
    // unit stays idle.
    if (aggroTarget && !target)
        lastDisengageTime = Time::Now();
    aggroTarget = target;
    SetAnimatorFlag("IsCombat", target != nullptr);
}

// With the target already gone, the next refresh sees no loss and leaves the time at 0.
void Unit::ForgetEngagement()
{
    aggroTarget = nullptr;
    lastDisengageTime = 0;
}

void Unit::ShowDebugLabel(const std::string& text)
{
    DebugSystem::Show(this, &Object(), text, Vec2(0, 150));
}

Unit* Unit::LookTarget() const
{
    // The finishing pose of a combo keeps the target that its last blow killed.
    if (Unit* comboTarget = comboExecutor ? comboExecutor->CurrentTarget() : nullptr; IsLiving(comboTarget))
        return comboTarget;
    return IsLiving(aggroTarget) ? aggroTarget.Get() : nullptr;
}

void Unit::TurnTowards(Vec3 direction, float deltaTime)
{
    // The exponential makes the turn independent of the frame rate: one step of 0.1 seconds covers
    // about 63 percent, and two of 0.05 cover the same.
    Face(direction, 1 - std::exp(-TurnSharpness * deltaTime));
}

void Unit::Face(Vec3 direction, float share)
{
    const Vec3 level = Flat(direction);
    if (SqrLength(level) > 1e-4f)
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation(level), share));
}

void Unit::ResetAgentPace()
{
    ChangeAgentSpeed(MoveSpeed());
    ResetStoppingDistance();
}

void Unit::ResetStoppingDistance()
{
    // A reach of 2.2 gives 1.87, so the agent halts with its target inside the reach.
    if (agent)
        agent->stoppingDistance = std::max(AttackRadius() * 0.85f, 0.1f);
}

void Unit::WarpTo(Vec3 position)
{
    if (agent && agent->IsActiveAndEnabled())
        agent->Warp(position);
    else
        Object().SetPosition(position);
}

void Unit::SnapToNavMesh()
{
    if (!agent)
        return;
    if (const auto point = NavMesh::Sample(Object().Position(), NavMeshSnapDistance))
        WarpTo(*point);
}

} // namespace Vardello
