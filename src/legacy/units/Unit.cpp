#include "legacy/units/Unit.h"

#include "engine/animation/Animator.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/core/Time.h"
#include "engine/physics/Ragdoll.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/models/effects/BuffsModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/states/StateMachineExtensions.h"

namespace Content::Scripts::Units {

using DataModels::ComboModel;
using DataModels::IMapElementsHost;

namespace {

/// The unit of the character that the stance fights, or null.
Unit* StanceTargetUnit(Melee::MeleeStance& stance)
{
    auto* target = stance.Args().Target();
    return target ? Utils::CharacterUnitCache::GetUnit(Engine::Character::Owning(*target)) : nullptr;
}

} // namespace

Unit::Unit() : unitBuffs(std::make_unique<Scripts::Buffs::UnitBuffs>(*this)) {}

Unit::~Unit() = default;

Melee::MeleeStance* Unit::MeleeStance()
{
    return character ? &character->Combat().RequestStance<Melee::MeleeStance>() : nullptr;
}

Unit::UnitTypes Unit::UnitType() const
{
    return model ? model->UnitType() : UnitTypes::Enemy;
}

bool Unit::HasActiveTarget() const
{
    return character && character->Combat().Targets().HasPrimary();
}

bool Unit::IsPlayer() const
{
    return model && model->UnitType() == UnitTypes::Player;
}

bool Unit::StateIs(std::string_view stateName) const
{
    return States::StateMachineExtensions::NameOf(CurrentState()) == stateName;
}

bool Unit::IsDead() const
{
    return character && character->IsDead();
}

void Unit::ApplyTickDamage(double damage, AttackTypes attackType)
{
    ApplyDamage(damage, 0, attackType, nullptr, {}, false);
}

void Unit::SpawnText(std::string_view text, Engine::Color color, Engine::Vec3 position) const
{
    if (model)
        model->SpawnText(text, color, position);
}

void Unit::OnCreate()
{
    combos.clear();
}

void Unit::Setup(std::shared_ptr<DataModels::UnitModel> unitModel, Engine::Ref<Spawners::Spawner> spawner)
{
    Melee::MeleeStance& stance = *MeleeStance();
    SubscribeToCharacter();
    stance.SetBufferWindow(unitModel->InputBufferWindow());
    if (ragdoll && ragdoll->IsInitialised())
        ragdoll->SetMode(Engine::RagdollMode::Off);
    model = std::move(unitModel);
    Spawner = spawner;
    if (!meleeWeapon && model->WeaponTemplate())
        meleeWeapon = std::static_pointer_cast<Melee::MeleeWeapon>(model->WeaponTemplate()->Clone());
    unitBuffs->Reset();
    buffsModel = Utils::Service<DataModels::BuffsModel>::Get();
    UnitVitals::Setup(model->Stats());
    ShowAlive();
    Utils::CharacterUnitCache::Cache().Register(Engine::Ref<Engine::Character>(character), *this);
    RegisterMapElement();
}

void Unit::SubscribeToCharacter()
{
    // Every use of a pooled unit subscribes once: these end with the next disable.
    Engine::Scope& whileEnabled = WhileEnabled();
    character->Combat().Targets().EventChangeTarget.Subscribe(
        whileEnabled, [this](Engine::SceneObject* target) { CheckCombosState(target); });
    Utils::AnimationDrivenHits::SubscribeOnAnimationDrivenHits(*this);
}

void Unit::ShowAlive()
{
    if (Engine::Animator* animator = character->GetAnimator())
        animator->SetEnabled(true);
    character->SetDead(false);
    if (modelRootObject)
        modelRootObject->SetActive(true);
    IsVisible = true;
}

void Unit::OnDisable()
{
    if (character)
        Utils::CharacterUnitCache::Cache().Unregister(character.Get());
    Utils::AnimationDrivenHits::UnsubscribeAnimationDrivenHits(*this);
}

void Unit::OnDestroy()
{
    UnRegisterMapElement();
}

void Unit::OnUpdate()
{
    const float deltaTime = Engine::Time::Delta();
    if (StateIs("Spawn")) {
        UpdateCurrentState(deltaTime);
        return;
    }
    if (!IsVisible && !HasActiveBuff())
        return;
    UpdateCurrentState(deltaTime);
    unitBuffs->ApplyActiveBuffs();
    ComputeParameters();
}

void Unit::ComputeParameters()
{
    buffParametersAdditive = unitBuffs->buffParametersAdditive;
    UnitVitals::ComputeParameters(model->Stats());
}

void Unit::ResetUnit()
{
    UnitVitals::ResetUnit();
}

void Unit::ApplyDamage(double damage, float ragdollForceMultiplier, AttackTypes attackType, Unit* attacker,
                       Engine::Vec3 impactVelocity, bool forcePureHit)
{
    if (UnitVitals::ApplyDamage(damage, attackType, forcePureHit) == DamageOutcome::Ignored)
        return;
    EventOnUnitTakeDamage.Raise(*this);
    if (Health() > 0)
        return;
    EventOnUnitDie.Raise(*this);
    // The death states take over from here.
    (void)ragdollForceMultiplier;
    (void)attacker;
    (void)impactVelocity;
}

float Unit::GetClosestNotAvailableComboCooldown() const
{
    float closest = std::numeric_limits<float>::max();
    for (const auto& combo : combos) {
        if (combo->IsAvailableToUse())
            return 0;
        closest = std::min(closest, combo->Cooldown());
    }
    return closest;
}

void Unit::CheckCombosState(Engine::SceneObject*)
{
    // The stance's own target counts, which follows the primary one.
    const Unit* target = StanceTargetUnit(*MeleeStance());
    for (const auto& combo : combos)
        combo->SetIsOwnerTargetValidForCombo(!target || combo->IsInTargetGroup(target->model->GroupFlags()));
}

bool Unit::CanInterruptAttackByHit() const
{
    if (!LastUsedCombo)
        return true;
    const auto next = LastUsedCombo->NextHit();
    return !next || !next->OwnerCantFallbackWhenUse();
}

void Unit::ForceAttackStop()
{
    if (!character)
        return;
    if (Engine::Stance* stance = character->Combat().FindStance(Melee::MeleeStance::ID))
        static_cast<Melee::MeleeStance&>(*stance).ForceCancel();
}

Engine::Vec3 Unit::Position() const
{
    return Object().Position();
}

Engine::Quat Unit::Rotation() const
{
    return Object().Rotation();
}

std::string Unit::MapItemKey() const
{
    return model ? model->MinimapItemKey() : std::string();
}

void Unit::RegisterMapElement()
{
    if (IMapElementsHost* minimap = Utils::Service<IMapElementsHost>::Get())
        minimap->Create(*this);
}

void Unit::UnRegisterMapElement()
{
    if (IMapElementsHost* minimap = Utils::Service<IMapElementsHost>::Get())
        minimap->Remove(*this);
}

void Unit::OnReceiveAnimationDrivenHit(Utils::AnimationDrivenHitData data)
{
    // Every receiver hears every hit.
    if (!data.Self || data.Target != character.Get())
        return;
    Melee::StanceOf(&data.Self->Object())->RegisterNonStrikeHit(*character, data.Limb);
}

} // namespace Content::Scripts::Units
