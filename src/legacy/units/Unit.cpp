/*
 * Ties a character to its model, combos, hits, buffs and states, as a fighter that a pool can use
 * again. Setup must run before the first full update, since it fills the stat parameters that the
 * update reads. It also subscribes the unit to its character's events and enlists it in the cache;
 * a disable undoes both, and the next enable restores them if the unit has a model. Damage, a
 * buff's tick included, passes through ApplyDamage, which raises the events and picks the death
 * state by the unit's type.
 */
#include "legacy/units/Unit.h"

#include "engine/animation/Animator.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/core/Time.h"
#include "engine/physics/Ragdoll.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/UnitHitHandler.h"
#include "legacy/units/states/EnemyDeathState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/PlayerDeathState.h"
#include "legacy/units/states/SpawnState.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/UnitQuestTargets.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Content::Scripts::Units {

using States::UnitStates;
using namespace States::StateVariants;

namespace {

/// What a buff's tick hands to the death of the unit that it kills.
constexpr float TickRagdollForceMultiplier = 1;
constexpr Engine::Vec3 TickImpactVelocity{0, 1, 0};

} // namespace

Unit::Unit()
    : comboOwner(std::make_unique<UnitCombos>(*this)), hits(std::make_unique<UnitHitHandler>(*this)),
      unitBuffs(std::make_unique<Scripts::Buffs::UnitBuffs>(buffTarget))
{
}

// Defined here because deleting through a unique_ptr needs the complete type, and UnitHitHandler's
// header is included above.
Unit::~Unit() = default;

// Null only without a character; Setup and SubscribeToCharacter dereference the result, so the
// character must be tested before them.
Melee::MeleeStance* Unit::MeleeStance() const
{
    return body.character ? &body.character->Combat().RequestStance<Melee::MeleeStance>() : nullptr;
}

// Without a model, as before Setup, the unit counts as an enemy, and IsPlayer is false.
Unit::UnitTypes Unit::UnitType() const
{
    return model ? model->UnitType() : UnitTypes::Enemy;
}

bool Unit::HasActiveTarget() const
{
    return body.character && body.character->Combat().Targets().HasPrimary();
}

bool Unit::IsCrowdAttacker() const
{
    return Crowd::CrowdSystem::IsCurrentAttacker(*this);
}

bool Unit::IsPlayer() const
{
    return model && model->UnitType() == UnitTypes::Player;
}

bool Unit::StateIs(const States::IFsmStateBase<Unit>& state) const
{
    return States::StateMachineExtensions::StateIs(*this, state);
}

// A unit without a character counts as alive.
bool Unit::IsDead() const
{
    return body.character && body.character->IsDead();
}

void Unit::ApplyTickDamage(double damage, AttackTypes attackType)
{
    // Nobody struck it: a body that a tick fells is only lifted a little as it drops.
    ApplyDamage(damage, TickRagdollForceMultiplier, attackType, nullptr, TickImpactVelocity, false);
}

void Unit::SpawnText(std::string_view text, Engine::Color color, Engine::Vec3 position) const
{
    if (model)
        model->SpawnText(text, color, position);
}

void Unit::OnCreate()
{
    // Enemy's Setup takes an empty list as the sign that its combos are still to be equipped.
    comboOwner->Combos().clear();
}

void Unit::Setup(std::shared_ptr<DataModels::UnitModel> unitModel, Engine::Ref<Spawners::Spawner> spawner)
{
    // Thrown before anything is changed, so a failed setup leaves the unit as it was.
    if (!body.character)
        throw std::logic_error(fmt::format("The unit '{}' has no character to fight as", Object().Name()));
    Melee::MeleeStance& stance = *MeleeStance();
    SubscribeToCharacter();
    // Must stay above the move into model, which leaves unitModel null.
    stance.SetBufferWindow(unitModel->InputBufferWindow());
    if (body.ragdoll && body.ragdoll->IsInitialised())
        body.ragdoll->SetMode(Engine::RagdollMode::Off);
    model = std::move(unitModel);
    Spawner = spawner;
    comboOwner->TakeWeapon();
    unitBuffs->Reset();
    // The lambda holds its own shared pointer to the model, so the model lives as long as the
    // parameters that are computed from it. On a pooled unit, emplace drops the parameters of the
    // former use.
    statParameters.emplace(model->Stats().Lifetime(),
                           [model = model] { return UnitParameters::FromUnitModel(*model); });
    StartAfresh(model->Stats());
    // Clears the dead flag that Enlist tests; in the other order, a reused unit that had died
    // would stay out of the cache.
    ShowAlive();
    if (UnitType() == UnitTypes::Player)
        ForceChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
    Systems::UnitQuestTargets::Install();
    Enlist();
    mapElement.RegisterMapElement();
}

// Both Setup and OnEnable call this. On the first use OnEnable finds no model, so Setup
// subscribes; on a later use OnEnable subscribes, and Setup's call returns at the flag.
void Unit::SubscribeToCharacter()
{
    // Every use of a pooled unit subscribes once: these end with the next disable.
    if (std::exchange(subscribed, true))
        return;
    Engine::Scope& whileEnabled = WhileEnabled();
    hits->Subscribe(whileEnabled, *MeleeStance());
    // The handler captures this unit, and the scope ends it with the disable; a change of target
    // has the combos check their state against the new one.
    body.character->Combat().Targets().EventChangeTarget.Subscribe(
        whileEnabled, [this](Engine::SceneObject* target) { comboOwner->CheckCombosState(target); });
    Utils::AnimationDrivenHits::SubscribeOnAnimationDrivenHits(*hits);
}

void Unit::ShowAlive()
{
    if (Engine::Animator* animator = body.character->GetAnimator())
        animator->SetEnabled(true);
    body.character->SetDead(false);
    if (body.modelRootObject)
        body.modelRootObject->SetActive(true);
    IsVisible = true;
}

void Unit::OnEnable()
{
    if (!model || !body.character)
        return;
    SubscribeToCharacter();
    Enlist();
}

void Unit::OnDisable()
{
    // Lets the next enable subscribe again. The scope ends the character's events, but the list of
    // hit receivers was joined without it and is left by hand below.
    subscribed = false;
    Delist();
    Utils::AnimationDrivenHits::UnsubscribeAnimationDrivenHits(*hits);
}

// The dead stay out, so enabling a dead unit again does not bring it back among those that systems
// walk.
void Unit::Enlist()
{
    if (model && body.character && !body.character->IsDead())
        Utils::CharacterUnitCache::Cache().Register(Engine::Ref<Engine::Character>(body.character), *this);
}

void Unit::Delist()
{
    if (body.character)
        Utils::CharacterUnitCache::Cache().Unregister(body.character.Get());
}

void Unit::OnDestroy()
{
    // Undoes the RegisterMapElement of Setup; OnDisable leaves the map element alone.
    mapElement.UnRegisterMapElement();
}

void Unit::OnUpdate()
{
    const float deltaTime = Engine::Time::Delta();
    // While spawning, only the state advances, even if the unit is invisible; buffs and parameters
    // wait.
    if (StateIs(UnitStates::Spawn())) {
        UpdateCurrentState(deltaTime);
        return;
    }
    // An invisible unit rests, its state included, unless a buff is active and has to go on.
    if (!IsVisible && !HasActiveBuff())
        return;
    UpdateCurrentState(deltaTime);
    unitBuffs->ApplyActiveBuffs();
    // Comes last, so that it copies the buffs' additions as they stand after this frame's buffs
    // were applied.
    ComputeParameters();
}

void Unit::ComputeParameters()
{
    buffParametersAdditive = unitBuffs->buffParametersAdditive;
    // Dereferences statParameters, which is empty until Setup fills it.
    RecomputeFrom(statParameters->Value());
}

void Unit::ApplyDamage(double damage, float ragdollForceMultiplier, AttackTypes attackType, Unit* attacker,
                       Engine::Vec3 impactVelocity, bool forcePureHit)
{
    // Ignored damage raises no event and can't kill. Otherwise, a unit that drops from 10 health
    // to 6 raises only the damage event, and one that drops to 0 raises the death event too and
    // enters its death.
    if (TakeDamage(damage, attackType, forcePureHit) == DamageOutcome::Ignored)
        return;
    EventOnUnitTakeDamage.Raise(*this);
    if (Health() > 0)
        return;
    // Raised before the state changes, so listeners still find the unit in the state in which it
    // was struck down.
    EventOnUnitDie.Raise(*this);
    EnterDeath(attacker, impactVelocity, ragdollForceMultiplier);
}

// The attacker is null when a buff's tick killed the unit, so the death states have to accept
// that. Only an enemy's data carries the camp, the position at death and the force multiplier.
void Unit::EnterDeath(Unit* attacker, Engine::Vec3 impactVelocity, float ragdollForceMultiplier)
{
    switch (UnitType()) {
    case UnitTypes::Enemy: {
        auto data = std::make_shared<EnemyDeathStateData>();
        data->Spawner = Spawner;
        data->DeathPosition = Position();
        data->Attacker = attacker;
        data->ImpactVelocity = impactVelocity;
        data->RagdollForceMultiplier = ragdollForceMultiplier;
        ForceChangeState(UnitStates::EnemyDeath(), std::move(data));
        break;
    }
    case UnitTypes::Player: {
        auto data = std::make_shared<PlayerDeathStateData>();
        data->Attacker = attacker;
        data->ImpactVelocity = impactVelocity;
        ForceChangeState(UnitStates::PlayerDeath(), std::move(data));
        break;
    }
    case UnitTypes::Training:
        // A practice dummy stays standing at 0 health.
        break;
    }
}

void Unit::ForceAttackStop()
{
    if (body.character)
        Melee::ForceCancelAttack(*body.character);
}

Engine::Vec3 Unit::Position() const
{
    return Object().Position();
}

} // namespace Content::Scripts::Units
