/*
 * Carries one pooled enemy from spawn to death. Setup takes over the spawn settings, rolls the
 * loot, joins the UnitCache and picks the first state; ResetForPool undoes that before the enemy
 * is used again. In between, the targeting and attack methods answer questions about whom to
 * strike and from how far, with the combo profiler deciding what is struck. A hit comes in through
 * OnDamaged, which flashes the model and may force a knockdown. Knockdown, knockback and death are
 * forced states, and OnUpdate stops turning the body while one of them lasts.
 */
#include "combat/units/EnemyController.h"

#include "combat/Balance/Balance.h"
#include "combat/combos/ComboData.h"
#include "combat/combos/ComboExecutor.h"
#include "combat/combos/EnemyComboProfiler.h"
#include "combat/states/UnitStates.h"
#include "combat/units/CombatListeners.h"
#include "combat/units/IncomingHit.h"
#include "combat/units/OptionalKey.h"
#include "combat/units/PlayerController.h"
#include "combat/units/Spawner.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitNames.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Renderer.h"
#include "foundation/util/Best.h"

namespace Vardello {

namespace UnitStates = States::UnitStates;

namespace {

// Adopt files its health modifier under this category and ResetForPool removes by it, so both must
// use the same one.
constexpr const char* SpawnerCategory = "Spawner";
// A factor, not a distance: an AttackRadius of 5 becomes 17.5.
constexpr float RangedAttackReach = 3.5f;
/// A knockdown needs a hit of at least this share of the maximum, which leaves less than the other share.
constexpr double KnockdownMinHit = 0.1;
constexpr double KnockdownMaxHealth = 0.6;

// Lets Adopt fall back with value_or: a speed of 2 replaces the template's, while 0 or -1 gives
// nothing and the template's stays.
std::optional<float> IfPositive(float value)
{
    return value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace

void EnemyController::OnCreate()
{
    Unit::OnCreate();
    if (agent)
        agent->radius = std::max(agent->radius, Balance::CombatBalance::EnemySeparationRadius);
    // Read here, before play can scale the body, because ResetBody restores exactly this value.
    baseScale = Object().LocalScale();
    if (!cachedRenderer)
        cachedRenderer = Object().FindInChildren<Renderer>();
    // The renderer must have been looked up by now. If none was found, Bind drops the null and the
    // flash shows on nothing.
    hitFlash.Bind({cachedRenderer}, Definition());
}

void EnemyController::OnUpdate()
{
    Unit::OnUpdate();
    if (definition && definition->enableHitFlicker)
        hitFlash.Update(Time::Delta());
    // Repeated on each update while the block lasts. This and the flash come before the rotation
    // check, so a dead or downed enemy still halts and fades.
    if (IsMovementBlocked())
        HaltAgent();
    if (RotationLocked())
        return;

    // A target to look at wins over the direction of travel, so an enemy can move one way and face
    // another.
    if (const Unit* target = LookTarget())
        TurnTowards(target->Object().Position() - Object().Position(), Time::Delta());
    else if (agent)
        TurnTowards(agent->Velocity(), Time::Delta());
}

void EnemyController::ResetForPool()
{
    // The modifier goes first, as the next line fills health up to whatever maximum is left.
    hpMax.RemoveAllByCategory(SpawnerCategory);
    SetHp(hpMax.Value());
    currentHealTotal.reset();
    hitFlash.Stop();

    ClearAllUntargetable();
    ClearAllMovementBlocks();
    ClearCurrentState();
    ClearPrerolledLoot();
    ClearMarks();
    ForgetEngagement();

    // Adopt sets these two only for values above 0, so an override left here would pass to a next
    // enemy whose settings have none.
    spawnerAttackDamage.reset();
    spawnerAttackCooldown.reset();
    if (comboProfiler)
        comboProfiler->overrideMinCooldown.reset();

    ResetBody();
    // From here on FindClosestOfKind no longer meets this enemy; Setup registers it again.
    UnitCache::Unregister(this);
}

void EnemyController::ResetBody()
{
    Object().SetLocalScale(baseScale);
    HideModel(true);

    // What cannot move has cut its own hole in the navigation mesh, and would be put beside that.
    if (IsMovable()) {
        // The agent is switched on before it is placed and halted, and the stop is lifted last so
        // that the next state can move it.
        SetAgentEnabled(true);
        SnapToNavMesh();
        HaltAgent();
        SetAgentStopped(false);
    }

    CancelCombo();
    if (Animator* animator = FindAnimator()) {
        animator->Rebind();
        animator->Update(0);
    }
    // Tweens may run on the object or on its model root, and each needs its own call.
    Tweens::Kill(Object());
    if (modelRoot)
        Tweens::Kill(*modelRoot);
}

void EnemyController::SetupFromSpawner(Spawner& source)
{
    Setup(source.enemyParams, &source);
}

void EnemyController::SetupFromParams(const EnemySpawnParams& params)
{
    Setup(params, nullptr);
}

// The order matters. PrerollLoot reads the spawner, the adopted drops and the definition, so all
// three are set before it. The search for a target has no practical limit of distance, so an enemy
// starts in Chase whenever there is anyone to target, and in PatrolIdle otherwise.
void EnemyController::Setup(const EnemySpawnParams& params, Spawner* source)
{
    spawner = source;
    Adopt(params);
    ResetAgentPace();
    EnsureDefinition();
    PrerollLoot();
    UnitCache::Register(this);

    if (Unit* target = TryGetCurrentTarget(std::numeric_limits<float>::max()))
        ChangeState(UnitStates::Chase, {.target = target});
    else
        ChangeState(UnitStates::PatrolIdle);
}

void EnemyController::Adopt(const EnemySpawnParams& params)
{
    if (params.hpMax > 0) {
        hpMax.AddModifier(Stats::StatType::Base, params.hpMax, SpawnerCategory);
        // Raising the maximum is followed by a refill, so that the enemy starts at full health.
        SetHp(hpMax.Value());
    }
    moveSpeed = IfPositive(params.moveSpeed).value_or(moveSpeed);
    runSpeed = IfPositive(params.runSpeed).value_or(runSpeed);
    attackRadius = IfPositive(params.attackRadius).value_or(attackRadius);
    aggroRadius = IfPositive(params.detectRadius).value_or(aggroRadius);
    patrolInterval = IfPositive(params.patrolInterval).value_or(patrolInterval);
    if (params.attackDamage > 0)
        spawnerAttackDamage = params.attackDamage;
    if (params.attackCooldown > 0)
        spawnerAttackCooldown = params.attackCooldown;
    if (comboProfiler)
        comboProfiler->overrideMinCooldown = spawnerAttackCooldown;

    // Unlike the numbers above, these are replaced whatever they hold, so nothing of them stays
    // from an earlier spawn.
    forcedTargetUnitKey = params.forcedTargetUnitKey;
    // Copies only the drop settings out of the larger struct, with their ranges in order, which
    // the later roll relies on.
    drops = params.Sanitised();
    defense = params.defense;
}

void EnemyController::AutoEquipAfterSpawn()
{
    if (comboProfiler && comboExecutor)
        comboProfiler->EquipIndex(comboExecutor, comboProfiler->PickNextIndex());
}

void EnemyController::PrerollLoot()
{
    Loot::LootList loot = drops.Roll();
    // Without a spawner there is nobody to ask, and a null reward adds nothing.
    if (Loot::LootPtr reward = spawner ? spawner->TryConsumeFirstKillLoot(*this) : nullptr)
        loot.push_back(std::move(reward));
    if (definition)
        std::ranges::move(RollPotionCharges(*definition), std::back_inserter(loot));

    // Empty loot is normal for an enemy that drops neither energy nor gold, so only the others are
    // reported.
    if (loot.empty() && (drops.dropEnergyOnDeath || drops.dropGoldOnDeath))
        Log::Warning("[PrerollLoot] {}: the prerolled loot is empty. energy={}(min={},max={}) gold={}(min={},max={}) "
                     "shards={} hpMax={}",
                     Object().Name(), drops.dropEnergyOnDeath, drops.energyLootMin, drops.energyLootMax,
                     drops.dropGoldOnDeath, drops.goldMin, drops.goldMax, drops.dropComboShardsOnDeath, hpMax.Value());
    SetPrerolledLoot(std::move(loot));
}

// A forced kind other than the player is sought at any distance, and when none is alive the answer
// is null, not the player. A forced player is also taken at any distance. Without a forced key the
// distance counts: with a limit of 12, a player 15 away is no target.
Unit* EnemyController::TryGetCurrentTarget(float maxDistance)
{
    const bool isForced = IsKeySet(forcedTargetUnitKey);
    if (isForced && forcedTargetUnitKey != Units::UnitNames::PLAYER)
        return FindClosestOfKind(forcedTargetUnitKey);

    PlayerController* player = Service<PlayerController>::Get();
    if (!player || !player->CanBeTargeted())
        return nullptr;
    return isForced || GroundDistanceTo(player->Position()) <= maxDistance ? player : nullptr;
}

Unit* EnemyController::FindClosestOfKind(std::string_view key) const
{
    Best<Unit> closest;
    // The distance is negated because the highest score wins: units 3 and 7 away score -3 and -7,
    // and the nearer one is kept.
    for (Unit* unit : UnitCache::Instance().Values())
        if (unit && unit->IsAlive() && unit->definition && unit->definition->key == key)
            closest.Offer(*unit, -GroundDistanceTo(unit->Object().Position()));
    return closest.winner;
}

float EnemyController::AttackRadius() const
{
    return std::max(attackRadius, Balance::CombatBalance::EnemyMinAttackRadius);
}

float EnemyController::CurrentAttackRadius() const
{
    // Depends on the selected combo, so the radius can change each time the profiler picks
    // another.
    const bool strikesFromAfar = comboProfiler && comboProfiler->SelectedComboHasTravelingAoeHit();
    return AttackRadius() * (strikesFromAfar ? RangedAttackReach : 1);
}

bool EnemyController::CanAttack(Unit* target)
{
    // The target is tested for null before its position is read. The distance is measured against
    // the widened radius, and the profiler has the last word.
    return comboExecutor && target && GroundDistanceTo(target->Object().Position()) <= CurrentAttackRadius() &&
           comboProfiler && comboProfiler->CanAttack();
}

bool EnemyController::TryAttack(Unit* target)
{
    const bool canAttack = CanAttack(target);
    if (canAttack && comboProfiler)
        comboProfiler->Attack(target);
    return canAttack;
}

float EnemyController::ApplyDefense(const Combat::Strike* strike, float damage) const
{
    return defense.Apply(TechniqueOf(strike), damage);
}

// The knockdown settings come from the strike that the attacker's executor holds now, not from the
// hit itself. A strike found here also proves that the attacker is not null, which the knockdown
// check relies on for his position.
void EnemyController::OnDamaged(const HitInfo& hit)
{
    Unit::OnDamaged(hit);
    hitFlash.Start();
    PlayHitReaction();

    // A travelling area may land when its combo is over, and then has no strike to ask.
    const ComboExecutor* executor = hit.attacker ? hit.attacker->comboExecutor.Get() : nullptr;
    const Combo::StrikeRef* strike = executor ? executor->GetStrikeRef() : nullptr;
    if (strike && strike->causesKnockdown)
        CheckKnockdown(hit.amount, hit.attacker->Object().Position(), strike->knockbackForce,
                       strike->knockbackDuration);
}

void EnemyController::CheckKnockdown(float damage, Vec3 sourcePosition, float force, float duration)
{
    const double share = damage / hpMax.Value();
    // The hit's share of the maximum is also its chance. With a maximum of 100, a hit of 30 that
    // leaves 50 knocks down about 30 times in 100; one that leaves 65 never does, nor does a hit
    // of 5.
    if (share >= KnockdownMinHit && Hp() / hpMax.Value() < KnockdownMaxHealth && Random().Value() <= share)
        ApplyKnockdown({.duration = KnockdownDuration,
                        .knockbackDuration = duration,
                        .knockbackForce = force,
                        .knockbackSourcePosition = sourcePosition});
}

void EnemyController::ApplyKnockdown(States::StateVariants::KnockdownStateData data)
{
    // A knockdown already running does not prevent a new one, in contrast to a knockback.
    if (IsAlive() && IsMovable())
        ForceChangeState(UnitStates::Knockdown, std::move(data));
}

void EnemyController::ApplyKnockback(Vec3 sourcePosition, float force, float duration)
{
    // A downed enemy is left alone, as the forced state would replace its knockdown before the
    // time is up.
    if (IsAlive() && IsMovable() && !StateIs(UnitStates::Knockdown))
        ForceChangeState(UnitStates::Knockback,
                         {.sourcePosition = sourcePosition, .force = force, .duration = duration});
}

bool EnemyController::IsInKnockback() const
{
    return StateIs(UnitStates::Knockback);
}

bool EnemyController::RotationLocked() const
{
    return !IsAlive() || IsInKnockback() || StateIs(UnitStates::Knockdown);
}

void EnemyController::OnDeath()
{
    // The bot is told before the state changes. The check below then keeps an enemy that is
    // already in EnemyDeath from entering it a second time.
    TellBotOfKill();
    if (!IsAlive() && !StateIs(UnitStates::EnemyDeath))
        ForceChangeState(UnitStates::EnemyDeath);
}

void EnemyController::TellBotOfKill()
{
    if (IAutoplayBot* bot = Service<IAutoplayBot>::Get())
        bot->NotifyKill(*this);
}

std::vector<std::string> EnemyController::GetComboKeys() const
{
    // Stays empty without a profiler or a catalogue; entries with no key are left out.
    std::vector<std::string> keys;
    if (comboProfiler && comboProfiler->comboData)
        for (const auto& combo : comboProfiler->comboData->entries)
            if (!combo->key.empty())
                keys.push_back(combo->key);
    return keys;
}

void EnemyController::ShowStateDebug()
{
    // The name is asked for only when there is a state, since a reset enemy has none until it is
    // set up.
    ShowDebugLabel(fmt::format("State: {}", CurrentState() ? StateName() : "<none>"));
}

} // namespace Vardello
