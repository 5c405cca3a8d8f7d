/*
 * Plays one combo against a target by turning its hits into timed key inputs. Entry settles the
 * combo, the strikers and the warning delay; each update then passes a row of checks, and only
 * when all of them let it through are the strikers set up and the next input given. Between
 * updates the combo is held by the unit's combo owner as its last used one, while the target, the
 * strikers and the next input time live in the state's data. Every way out leads to the combat
 * state, and the exit stops the strikers that entry collected.
 */
#include "legacy/units/states/AttackState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/Skill.h"
#include "legacy/melee/Striker.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/effects/TimedEffectsModel.h"
#include "legacy/units/CharacterExtensions.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"

#include <stdexcept>

namespace Content::Scripts::States::StateVariants {

using DataModels::ComboModel;
using DataModels::ComboTypes;
using SkillHits::SkillHitModel;
namespace Booleans = Utils::CoreConstants::GameProperties::Booleans;

namespace {

/// Where the warning over an attacker shows, above its feet.
constexpr Engine::Vec3 AlertOffset{0, 2, 0};

bool IsAvailableFor(const ComboModel& combo, ComboTypes type, const Units::Unit* target)
{
    const DataModels::IComboOwner* owner = Units::ComboOwnerOf(target);
    // Every type other than Defend is judged by the attack rule.
    return type == ComboTypes::Defend ? combo.IsAvailableToDefend(owner) : combo.IsAvailableToAttack(owner);
}

std::shared_ptr<ComboModel> PickCombo(const Units::Unit& unit, ComboTypes type, const Units::Unit* target)
{
    // The first combo that fits wins, so the order of the owner's list is the order of preference.
    // Empty entries are skipped.
    for (const auto& combo : unit.ComboOwner().Combos())
        if (combo && IsAvailableFor(*combo, type, target))
            return combo;
    return nullptr;
}

/// What the unit's equipped weapon strikes with: its prop, or the body for a weapon that has none (fists), as the
/// melee module's strike phase reads it. Null while the weapon is not equipped.
Engine::SceneObject* StrikingHolder(const Units::Unit& unit)
{
    const std::shared_ptr<Melee::MeleeWeapon> weapon = unit.ComboOwner().MeleeWeapon();
    if (!weapon)
        return nullptr;
    const Engine::CharacterCombat& combat = unit.Character().Combat();
    if (Engine::SceneObject* prop = combat.Prop(*weapon))
        return prop;
    // Reached only when the weapon has no prop: the body stands in for it, but only while the
    // weapon is really equipped.
    return combat.IsEquipped(*weapon) ? &unit.Character().Object() : nullptr;
}

/// The strikers under the holder, in hierarchy order, that a skill of the combo strikes with.
std::vector<Engine::Ref<Melee::Striker>> StrikersOf(const Engine::SceneObject& holder, const ComboModel& combo)
{
    std::vector<Engine::Ref<Melee::Striker>> strikers;
    for (Melee::Striker* striker : holder.FindAllInChildren<Melee::Striker>()) {
        for (const auto& hit : combo.SkillHits()) {
            const auto item = hit->OriginalAsset();
            const auto skill = item ? item->Skill() : nullptr;
            if (skill && skill->Strike().UseStriker(*striker)) {
                strikers.emplace_back(striker);
                // One matching hit is enough; without the break a striker used by several hits
                // would be listed, configured and stopped several times.
                break;
            }
        }
    }
    return strikers;
}

/// The hit that is playing; before the first input that is the first hit.
const SkillHitModel* PlayingHit(const ComboModel& combo)
{
    if (const auto hit = combo.CurrentHit())
        return hit.get();
    return combo.SkillHits().empty() ? nullptr : combo.SkillHits().front().get();
}

/// Whether losing the target should also cut the playing skill short.
bool StopsWhenTargetDies(const ComboModel& combo)
{
    const SkillHitModel* hit = PlayingHit(combo);
    // The answer depends on where the chain stands, so it has to be asked before a cooldown is
    // forced on the combo.
    return hit && hit->StopPlaybackWhenTargetDie();
}

} // namespace

void AttackState::ToCombat(Units::Unit& unit, bool withReset)
{
    // Without the reset the stance is left alone and a skill that is already playing is not
    // cancelled.
    if (withReset)
        unit.ForceAttackStop();
    ToCombatState(unit, Transition::Change);
}

void AttackState::OnEnter(Units::Unit& unit, AttackStateData& data)
{
    // A training unit gives a single A input and goes straight back to combat. It picks no combo
    // and collects no strikers, so OnExit finds nothing to undo.
    if (unit.UnitType() == UnitTypes::Training) {
        StanceOf(unit).InputExecute(Melee::MeleeKey::A);
        unit.ChangeState(UnitStates::Combat(), std::make_shared<CombatStateData>());
        return;
    }
    // A combo chosen by whoever started the attack is kept; CombatEnemyState, for one, leaves it
    // empty and relies on this choice.
    if (!data.Combo)
        data.Combo = PickCombo(unit, data.ComboType, data.Target);
    // Null both when no combo is available and when the weapon is not equipped; either way the
    // attack ends before it has touched the stance or the last used combo.
    Engine::SceneObject* holder = data.Combo ? StrikingHolder(unit) : nullptr;
    if (!holder) {
        ToCombat(unit, true);
        return;
    }
    data.StrikersCache = StrikersOf(*holder, *data.Combo);
    Melee::MeleeStance& stance = StanceOf(unit);
    data.MeleeStanceCache = &stance;
    data.AlertUsed = false;
    stance.ResetHitCounts();
    // OnUpdate takes the combo from here and not from the state's data, so clearing or replacing
    // this entry changes what a running attack does.
    unit.ComboOwner().LastUsedCombo = data.Combo;
    // Only non-player units warn, and only when they attack. For a player or a defending unit the
    // delay is 0.
    const bool warns = data.ComboType != ComboTypes::Defend && unit.UnitType() != UnitTypes::Player;
    unit.AlertDelayBeforeAttack = warns ? Balance::Balance::Combos::GetAlertDuration() : 0;
}

void AttackState::OnExit(Units::Unit&, AttackStateData& data)
{
    for (const auto& striker : data.StrikersCache)
        if (striker)
            striker->ManuallyStop();
    // An attack that ended on entry never took the stance.
    if (data.MeleeStanceCache)
        data.MeleeStanceCache->ResetHitCounts();
}

void AttackState::OnUpdate(Units::Unit& unit, AttackStateData& data, float deltaTime)
{
    // Held for the whole update: a forced cooldown lets go of the unit's own share.
    const std::shared_ptr<ComboModel> combo = unit.ComboOwner().LastUsedCombo;
    // A combo that is gone or no longer usable ends the attack, but without a reset, so the last
    // hit may play out.
    if (!combo || !combo->IsAvailableToUse()) {
        ToCombat(unit, false);
        return;
    }
    // Until the next input time nothing below runs, so a lost target is noticed only after the
    // wait is over.
    if (data.NextAttackTime > Engine::Time::Now())
        return;
    const auto nextHit = combo->NextHit();
    if (!nextHit) {
        ToCombat(unit, false);
        return;
    }
    // A hit that needs no target drops the facing and skips tracking, so it goes ahead even when
    // there is nobody to strike.
    if (nextHit->NonTarget())
        ClearFacingTarget(unit);
    else if (!TrackTarget(unit, data, *combo, *nextHit))
        return;
    // The warning comes before the delay is counted, so it shows for the whole wait. Tracking has
    // already run above, which lets the attack end during the warning if the target is lost.
    ShowAlert(unit, data);
    if (!RunOut(unit.AlertDelayBeforeAttack, deltaTime))
        return;
    // The shapes must be in place before the input, because the input is what starts the hit that
    // uses them.
    PrepareStrikers(data, *nextHit);
    GiveInput(unit, data, *combo, *nextHit);
}

// A false result has two meanings: the state has been left, or the attack merely waits and tries
// again on the next update. The caller must give no input in either case.
bool AttackState::TrackTarget(Units::Unit& unit, AttackStateData& data, ComboModel& combo, const SkillHitModel& nextHit)
{
    // A combo started without a target has no reach to lose until the stance finds one.
    if (unit.UnitType() == UnitTypes::Player && data.Target &&
        !Utils::CharacterExtensions::IsAnotherCharacterInAttackDistance(unit, data.Target->Character())) {
        // Only a player's attack ends when its target gets out of reach; an enemy that has started
        // a combo goes on with it.
        combo.NoteTargetOutOfReach();
        ToCombat(unit, true);
        return false;
    }
    // The stance decides who the target is, and the data is brought in line below, so the target
    // may change between two hits.
    const Engine::Character* targetCharacter = StanceTargetCharacter(unit);
    if (!targetCharacter || targetCharacter->IsDead()) {
        // The argument is worked out before the call and thus before the cooldown, while the chain
        // still stands at the hit that is playing.
        ToCombat(unit, StopsWhenTargetDies(combo));
        combo.ForceCooldown();
        return false;
    }
    data.Target = Utils::CharacterUnitCache::GetUnit(targetCharacter);
    if (!data.Target) {
        // Read before the cooldown starts the chain over.
        const bool stop = StopsWhenTargetDies(combo);
        combo.ForceCooldown();
        ToCombat(unit, stop);
        return false;
    }
    FacePrimaryTarget(unit);
    Units::Unit& target = *data.Target;
    const bool targetReacts = StateMachineExtensions::StateIs(target, UnitStates::Reaction());
    // While the target's stance is still in its reaction phase the attack holds back its input and
    // stays in this state.
    if (targetReacts && StanceOf(target).CurrentPhase() == Melee::MeleePhase::Reaction)
        return false;
    // The hit wants its target in the reaction state first. This update only puts it there; a
    // later one finds it reacting, with its stance out of the reaction phase, and lets the input
    // through.
    if (nextHit.UseReactionStateOnTarget() && !targetReacts) {
        auto reaction = std::make_shared<ReactionStateData>();
        reaction->Attacker = &unit;
        reaction->Duration = nextHit.ReactionStateOnTargetDuration();
        target.ForceChangeState(UnitStates::Reaction(), std::move(reaction));
        return false;
    }
    return true;
}

void AttackState::ShowAlert(Units::Unit& unit, AttackStateData& data)
{
    if (data.AlertUsed)
        return;
    // Marked before the lookups, so a unit without a warning key or effect is not looked up again
    // on each update.
    data.AlertUsed = true;
    const std::string& key = unit.Model()->AttackNotifyKey();
    auto* effects = Utils::Service<DataModels::TimedEffectsModel>::Get();
    if (key.empty() || !effects)
        return;
    if (const auto effect = effects->TryGet(key)) {
        Engine::SceneObject& body = unit.Character().Object();
        effect->PlayEffect(body.Position() + AlertOffset, Engine::Euler(-90, 0, 0), &body);
    }
}

void AttackState::PrepareStrikers(const AttackStateData& data, const SkillHitModel& nextHit)
{
    const bool showDebug = GameProperty(Booleans::ShowStrikersDebugView);
    for (const auto& striker : data.StrikersCache) {
        if (!striker)
            continue;
        striker->ShowStrikerDebug(showDebug);
        const auto config = nextHit.TryGetStrikerShapeConfig(*striker);
        // A striker for which this hit has no shape keeps the one it had; only its debug view has
        // been updated.
        if (!config)
            continue;
        striker->Configure(*config);
        if (nextHit.NonTarget())
            striker->StartVisualize(nextHit.AutoReleaseTimeout());
    }
}

void AttackState::GiveInput(Units::Unit& unit, AttackStateData& data, const ComboModel& combo,
                            const SkillHitModel& nextHit)
{
    Melee::MeleeStance& stance = StanceOf(unit);
    const Melee::MeleeKey key = combo.MeleeKey();
    float timeout = 0;
    switch (nextHit.MeleeMode()) {
    case Melee::MeleeMode::Tap:
        stance.InputExecute(key);
        break;
    case Melee::MeleeMode::Charge:
        stance.InputCharge(key);
        timeout = nextHit.AutoReleaseTimeout();
        break;
    default:
        // Thrown before the times below are recorded, so a hit with another mode leaves no trace
        // of an attack.
        throw std::out_of_range("a skill hit's melee mode is neither tap nor charge");
    }
    const float now = Engine::Time::Now();
    unit.ComboOwner().LastAttackTime = now;
    unit.ComboOwner().LastComboAvailableTime = now;
    // A tap has no timeout, so at time 10 the next input may come at 10.25. A charge released
    // after 1.5 s pushes it to 11.75, so the next input does not come in while the charge is held.
    data.NextAttackTime = now + INPUT_USE_DELAY + timeout;
    // Such a combo gets one input per stay in this state. Leaving without a reset keeps the input
    // just given from being cancelled.
    if (combo.RequiresContinuousInput())
        ToCombat(unit, false);
}

} // namespace Content::Scripts::States::StateVariants
