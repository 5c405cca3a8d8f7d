/*
 * Decides how a unit answers the melee strikes that reach it. For one strike the stance raises
 * three events: before the hit the unit may interrupt, counter or evade, on the hit it is stunned
 * or takes damage and buffs, and after the hit the strike's leftovers are cleared. The steps share
 * oneHitKill, set when the kill camera's conditions are met and read when damage is dealt, and the
 * invincibility of the unit's character, which keeps an answered strike from landing. Hits driven
 * by animation come in separately and are only registered with the attacker's stance.
 */
#include "legacy/units/UnitHitHandler.h"

#include "engine/camera/CameraImpulse.h"
#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/RandomUtils.h"
#include "legacy/core/SerializableCollections.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/models/effects/TimedEffectsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Player.h"
#include "legacy/units/Unit.h"
#include "legacy/units/props/PropsSystem.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/EnemyReturnToSpawnerState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/InterruptTargetComboState.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/StunState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/KillCameraSlowdownSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Content::Scripts::Units {

using DataModels::ComboModel;
using States::UnitStates;
using Stats::StatParameters;
using namespace States::StateVariants;

namespace {

using FightTable = Balance::Balance::Fight;
const Engine::Color MissColor{1, 1, 1, 1};
const Engine::Color InterruptColor{1, 0.92156863f, 0.015686275f, 1};
const Engine::Color ComboTextColor{1, 0, 0, 1};
const Engine::Vec3 ComboTextOffset{0.2f, 0.6f, 0};
const Engine::Vec3 InterruptTextOffset{0, 1, 0};

/// The stat of a limb's name, or none for a name that is no stat.
std::optional<StatParameters> LimbStat(const std::string& limb)
{
    // The match is exact, including case, so a limb has to be spelled just like the stat's
    // enumerator.
    for (const auto& [name, value] : Utils::EnumNames<StatParameters>::Values())
        if (name == limb)
            return value;
    return std::nullopt;
}

} // namespace

UnitHitHandler::UnitHitHandler(Unit& unit) : UnitPart(unit), unit(unit) {}

// The callbacks capture this handler, so it must stay alive for as long as the owner keeps the
// subscriptions.
void UnitHitHandler::Subscribe(const Engine::Tracked& owner, Melee::MeleeStance& stance)
{
    stance.EventOnBeforeHit.Subscribe(owner, [this](Engine::Character* attacker, const std::string& limb,
                                                    int targetId) { OnBeforeStrikerHit(attacker, limb, targetId); });
    stance.EventOnHit.Subscribe(owner,
                                [this](const Melee::MeleeStance::HitEventData& data) { OnTakeStrikerHit(data); });
    stance.EventOnAfterHit.Subscribe(owner, [this](Engine::Character* attacker) { OnAfterStrikerHit(attacker); });
}

std::optional<UnitHitHandler::Strike> UnitHitHandler::StrikeOf(Engine::Character* attackerCharacter)
{
    Unit* attacker = Utils::CharacterUnitCache::GetUnit(attackerCharacter);
    if (!attacker || !attacker->ComboOwner().LastUsedCombo)
        return std::nullopt;
    // Held by shared pointers, because a combo that goes on cooldown is cleared from its owner's
    // LastUsedCombo while the strike is still being worked on.
    std::shared_ptr<ComboModel> combo = attacker->ComboOwner().LastUsedCombo;
    std::shared_ptr<SkillHitModel> hit = combo->CurrentHit();
    if (!hit)
        return std::nullopt;
    return Strike{*attacker, std::move(combo), std::move(hit)};
}

void UnitHitHandler::OnBeforeStrikerHit(Engine::Character* attackerCharacter, const std::string& limb, int targetId)
{
    // Cleared before anything can return, so that a kill decided for an earlier strike cannot
    // carry over into this one.
    oneHitKill = false;
    const std::optional<Strike> strike = StrikeOf(attackerCharacter);
    if (!strike)
        return;
    // Stands ahead of the test for death and shelter, so a player's strike scatters the props
    // around even a dead or sheltered unit.
    if (strike->attacker.UnitType() == Unit::UnitTypes::Player)
        if (auto* props = Utils::Service<Props::PropsSystem>::Get())
            props->DoExplosion(unit.Position(), FightTable::PROPS_BURST_RADIUS, FightTable::PROPS_BURST_MIN_POWER,
                               FightTable::PROPS_BURST_MAX_POWER);
    // A sheltered unit is out of the fight: nothing of a blow reaches it, so nothing answers one either.
    if (unit.IsDead() || unit.IsSheltered())
        return;
    // The answers are tried in a fixed order and the first that succeeds ends the matter:
    // interrupting the attacker, the kill camera, a counter, an evasion. A later one is not even
    // rolled for once an earlier one has succeeded.
    if (TryInterruptAttacker(*strike))
        return;
    if (TryStartKillCamera(*strike, limb, targetId)) {
        // The killing blow lands too, and throws the unit back only as the unit allows any blow to.
        DecideFallback(*strike);
        return;
    }
    if (TryCounter(*strike) || TryEvade(*strike->hit))
        return;
    InterruptOwnAttack(*strike->hit);
    DecideFallback(*strike);
}

void UnitHitHandler::DecideFallback(const Strike& strike) const
{
    // Whether the struck unit is thrown back is settled on the attacker's stance, so the answer
    // has to be given there before the hit lands.
    if (Melee::MeleeStance* attackerStance = strike.attacker.MeleeStance())
        attackerStance->ChangeFallbackLogic(MayFallBack(*strike.hit));
}

bool UnitHitHandler::TryInterruptAttacker(const Strike& strike)
{
    const SkillHitModel& hit = *strike.hit;
    // The unit's resist to the attack type of the hit serves here as the chance to interrupt,
    // besides lessening damage elsewhere.
    if (!RandomUtils::Roll(unit.parameters.attackResist[hit.AttackType()]))
        return false;
    const std::shared_ptr<Melee::ComboItem> interrupt = hit.InterruptComboItem();
    // A won roll is worth nothing against a hit that names no combo item for it; the strike then
    // goes on to the other answers.
    if (!interrupt)
        return false;
    auto data = std::make_shared<InterruptTargetComboStateData>();
    data->Skill = interrupt->Skill();
    data->Target = &strike.attacker;
    data->InterruptTimer = hit.InterruptComboTime();
    unit.ForceChangeState(UnitStates::InterruptTargetCombo(), std::move(data));
    BecomeInvincible(FightTable::ANSWERED_HIT_INVINCIBILITY);
    return true;
}

bool UnitHitHandler::TryStartKillCamera(const Strike& strike, const std::string& limb, int targetId)
{
    // Only the last living enemy of a camp, struck by the player, qualifies. An enemy without a
    // camp does not, nor does one with a companion still alive, where the count is 2.
    if (unit.UnitType() != Unit::UnitTypes::Enemy || !unit.Spawner || unit.Spawner->AliveEnemiesCount() != 1 ||
        strike.attacker.UnitType() != Unit::UnitTypes::Player)
        return false;
    Melee::MeleeStance& attackerStance = *strike.attacker.MeleeStance();
    if (!strike.combo->WillKillTarget(&unit.ComboOwner(), limb, attackerStance.GetHitCountForTarget(targetId)))
        return false;
    if (auto* killCamera = Utils::Service<Systems::KillCameraSlowdownSystem>::Get())
        killCamera->StartKillCamera(&unit, *strike.hit, attackerStance);
    // Set even when there is no kill camera system. From here on TryStun stands aside and ApplyHit
    // deals a lethal blow whatever the combo's own damage is.
    oneHitKill = true;
    return true;
}

bool UnitHitHandler::TryCounter(const Strike& strike)
{
    const bool canDefend = std::ranges::any_of(unit.ComboOwner().Combos(), [&](const auto& combo) {
        return combo && combo->IsAvailableToDefend(&strike.attacker.ComboOwner());
    });
    // A ready defence is not enough: a unit whose own next hit may not be broken into keeps to its
    // attack.
    if (!canDefend || !unit.ComboOwner().CanInterruptAttackByHit())
        return false;
    // The countered combo is spent for the attacker, although its hit does no harm.
    strike.combo->ForceCooldown();
    // The attack state picks the defending combo itself.
    auto data = std::make_shared<AttackStateData>();
    data->ComboType = DataModels::ComboTypes::Defend;
    data->Target = &strike.attacker;
    unit.ForceChangeState(UnitStates::Attack(), std::move(data));
    BecomeInvincible(FightTable::ANSWERED_HIT_INVINCIBILITY);
    return true;
}

bool UnitHitHandler::TryEvade(const SkillHitModel& hit) const
{
    if (hit.PureHit())
        return false;
    // Each point of agility adds 0.02: an evasionProbability of 0.05 with an agility of 10 gives
    // 0.05 + 0.2 = 0.25, so a draw of 0.2 evades and one of 0.3 does not. Pure hits have already
    // been turned away above.
    const double chance = unit.parameters.evasionProbability + 2 * unit.parameters.agility * 0.01f;
    if (chance < Engine::Random().Value())
        return false;
    unit.SpawnText("MISS", MissColor, unit.Position());
    // Unlimited: the after-hit of this strike lifts it.
    unit.Character().Combat().GetInvincibility().SetUnlimited();
    return true;
}

void UnitHitHandler::InterruptOwnAttack(const SkillHitModel& hit)
{
    // Goes on only when the unit's next hit protects its attack and the incoming hit overrides
    // that protection.
    if (unit.ComboOwner().CanInterruptAttackByHit() || !hit.IgnoreTargetCantFallbackWhenUse())
        return;
    // The local pointer keeps the combo alive while its cooldown clears LastUsedCombo. With that
    // gone, CanInterruptAttackByHit answers true, so the hit that follows may also stun.
    if (const std::shared_ptr<ComboModel> own = unit.ComboOwner().LastUsedCombo)
        own->ForceCooldown();
    unit.ForceAttackStop();
    unit.SpawnText("Interrupt Attack", InterruptColor, unit.Position() + InterruptTextOffset);
    // Stopping the attack leaves the unit without a fitting state, so each type is put back into
    // the one it fights or waits in.
    switch (unit.UnitType()) {
    case Unit::UnitTypes::Enemy:
        unit.ForceChangeState(UnitStates::CombatEnemy(), std::make_shared<CombatEnemyStateData>());
        break;
    case Unit::UnitTypes::Player:
        unit.ForceChangeState(UnitStates::Combat(), std::make_shared<CombatStateData>());
        break;
    case Unit::UnitTypes::Training:
        unit.ForceChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
        break;
    }
}

// Every condition has to hold, on the side of the unit as well as of the hit. A unit on its way
// back to its spawner, or already in a reaction, is not thrown back even by a hit that could do
// it.
bool UnitHitHandler::MayFallBack(const SkillHitModel& hit) const
{
    // Asked afresh: an interrupted attack of this unit no longer holds a combo.
    return unit.ComboOwner().CanInterruptAttackByHit() && !hit.IgnoreTargetCantFallbackWhenUse() &&
           unit.Model()->CanFallback() && hit.CanFallback() && !unit.StateIs(UnitStates::EnemyReturnToSpawner()) &&
           !unit.StateIs(UnitStates::Reaction());
}

void UnitHitHandler::OnTakeStrikerHit(const Melee::MeleeStance::HitEventData& data)
{
    const std::optional<Strike> strike = StrikeOf(data.Attacker);
    // Shelter is tested before the stun, because TryStun changes the unit's state. A stun ends the
    // handling: no effect, buffs, training or damage follow.
    if (!strike || unit.IsSheltered() || TryStun(data, *strike->hit))
        return;
    // Plays before ApplyHit tests for death, so a strike on a dead unit still shows its effect.
    PlayHitEffect(strike->attacker, data.Point);
    ApplyHit(*strike, data.Limb, data.HitNumber, data.Direction);
}

bool UnitHitHandler::TryStun(const Melee::MeleeStance::HitEventData& data, const SkillHitModel& hit)
{
    // The chance is the struck unit's own and is drawn last, after the fixed conditions: with a
    // stunProbability of 0.3 a draw of 0.2 stuns and one of 0.5 does not. A killing blow must not
    // stun, or its damage would be lost.
    if (!unit.ComboOwner().CanInterruptAttackByHit() || !unit.Model()->StunReaction() || hit.PureHit() || oneHitKill ||
        unit.parameters.stunProbability < Engine::Random().Value())
        return false;
    // A stunning hit does no damage, also when a state that only ends itself keeps the stun out.
    unit.ChangeState(UnitStates::Stun(),
                     std::make_shared<StunStateData>(data.ReactionInput, &data.Attacker->Object(), unit.Position()));
    return true;
}

void UnitHitHandler::PlayHitEffect(const Unit& attacker, Engine::Vec3 point) const
{
    auto* effects = Utils::Service<DataModels::TimedEffectsModel>::Get();
    if (!effects)
        return;
    const std::string& key = attacker.Model()->TargetEffectOnAttack();
    // An empty key means the default effect, while a key that is not found gives null and shows
    // nothing.
    DataModels::TimedEffectModel* effect = key.empty() ? &effects->DefaultHitEffect() : effects->TryGet(key).get();
    // An effect whose visual the scene has not wired shows nothing.
    if (effect && effect->FX())
        effect->PlayEffect(point, Engine::Quat(1, 0, 0, 0), nullptr, 0);
}

void UnitHitHandler::ApplyHit(const Strike& strike, const std::string& limb, int hitNumber, Engine::Vec3 direction)
{
    if (unit.IsDead())
        return;
    Unit& attacker = strike.attacker;
    const SkillHitModel& hit = *strike.hit;
    // Training, buffs and camera shake come before the damage is worked out, so a hit that deals
    // none still brings them.
    TrainLimb(attacker, limb);
    AddBuffsOnAttack(attacker);
    if (auto* player = dynamic_cast<Player*>(&attacker); player && attacker.UnitType() == Unit::UnitTypes::Player)
        if (Engine::CameraImpulseSource* shake = player->CameraShakeImpulse())
            shake->GenerateImpulse(hit.CameraShakeImpulse());
    const double damage = strike.combo->GetCurrentDamageByLimb(limb, hitNumber);
    if (damage <= 0 && !oneHitKill)
        return;
    // Shows the combo's own figure, before any resist, and for a killing blow not the enormous
    // value passed on below.
    ShowDamage(damage);
    // A killing blow is sent as the largest double and as pure, so that no resist can leave the
    // unit alive once the kill camera has been granted.
    unit.ApplyDamage(oneHitKill ? std::numeric_limits<double>::max() : damage, hit.RagdollForceMultiplier(),
                     hit.AttackType(), &attacker, direction, oneHitKill);
}

void UnitHitHandler::TrainLimb(const Unit& attacker, const std::string& limb) const
{
    auto* upgrades = Utils::Service<DataModels::UpgradesModel>::Get();
    const std::optional<StatParameters> stat = LimbStat(limb);
    if (!stat) {
        Engine::Log::Warning("[Unit] The limb '{}' names no stat and trains nothing", limb);
        return;
    }
    // A landed hit earns 1 experience whatever its damage, credited to the limb's upgrade under
    // the attacker's model key; without such an upgrade nothing is earned.
    if (upgrades)
        if (const auto upgrade = upgrades->TryGetLimbUpgrade(attacker.Model()->Key(), *stat))
            upgrade->AddExp(1);
}

void UnitHitHandler::AddBuffsOnAttack(const Unit& attacker)
{
    for (const auto& [buffKey, chanceStat] : attacker.Model()->TargetBuffsOnMeleeAttack()) {
        // None stands for a buff that comes with every hit. Otherwise the chance is read from the
        // struck unit's parameters: at 0.25 a draw of 0.1 adds the buff and one of 0.25 does not.
        if (chanceStat != StatParameters::None &&
            !(unit.parameters.GetParameterValueByKey(chanceStat) > Engine::Random().Value()))
            continue;
        Engine::Log::Info("{}", buffKey.buffKey);
        unit.ActiveBuffs().AddBuff(buffKey.buffKey);
    }
}

void UnitHitHandler::ShowDamage(double damage) const
{
    // Enemies get a floating text, where 12.5 reads "Combo 12.5", the player gets a damage number
    // from the model, and training units show nothing here.
    switch (unit.UnitType()) {
    case Unit::UnitTypes::Enemy:
        unit.SpawnText(fmt::format("Combo {}", damage), ComboTextColor, unit.Position() + ComboTextOffset);
        break;
    case Unit::UnitTypes::Player:
        unit.Model()->SpawnDamageNumber(damage, false, unit.Position());
        break;
    case Unit::UnitTypes::Training:
        break;
    }
}

void UnitHitHandler::OnAfterStrikerHit(Engine::Character* attackerCharacter)
{
    // Reset ahead of the early return, so the flag ends with its strike whoever the attacker was.
    oneHitKill = false;
    // A stranger's strike caused no invincibility here.
    if (!Utils::CharacterUnitCache::GetUnit(attackerCharacter))
        return;
    Engine::Invincibility& invincibility = unit.Character().Combat().GetInvincibility();
    // Does not tell the unlimited invincibility of an evasion from the timed one of an answered
    // hit, so either ends here. A dead unit keeps what it has.
    if (!unit.IsDead() && invincibility.IsInvincible())
        invincibility.Lift();
}

void UnitHitHandler::OnReceiveAnimationDrivenHit(Utils::AnimationDrivenHitData data)
{
    // Every receiver hears every hit.
    if (!data.Self || data.Target != &unit.Character())
        return;
    const Unit* attacker = Utils::CharacterUnitCache::GetUnit(data.Self);
    const std::shared_ptr<ComboModel> combo = attacker ? attacker->ComboOwner().LastUsedCombo : nullptr;
    if (!combo)
        return;
    Melee::MeleeStance& stance = data.Self->Combat().RequestStance<Melee::MeleeStance>();
    stance.RegisterNonStrikeHit(unit.Character(), data.Limb);
    // Asked after the hit was registered. With MaxPossibleHits at 3, the combo goes on cooldown
    // when the count for this unit stands at exactly 3.
    if (stance.GetHitCountForTarget(unit.Object().InstanceId()) == combo->MaxPossibleHits())
        combo->ForceCooldown();
}

void UnitHitHandler::BecomeInvincible(float seconds) const
{
    // Runs out by itself after the given seconds, unless the after-hit of a known attacker lifts
    // it sooner.
    unit.Character().Combat().GetInvincibility().Set(seconds);
}

} // namespace Content::Scripts::Units
