/*
 * Turns hits on units into progress for steps that count kills, combo kills or damage. The shared
 * base subscribes to the units in play and to each that registers later, and passes every hit to
 * the derived action's OnHit, which applies its own filters. The kill action also marks its
 * targets, and each raise of a unit's counter must be matched by one lowering. The combo action
 * remembers instance ids instead, so that one life counts once.
 */
#include "world/quests/actions/CombatActions.h"

#include "combat/combos/ComboData.h"
#include "combat/combos/ComboExecutor.h"
#include "combat/units/OptionalKey.h"
#include "combat/units/PlayerController.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"
#include "world/root/GameManager.h"
#include "world/systems/NearestToPlayer.h"

namespace Vardello::Quests::Actions {

namespace {

bool PassesKeyFilter(std::string_view filter, std::string_view key)
{
    return !IsKeySet(filter) || filter == key;
}

} // namespace

void HitWatchingAction::OnActivate()
{
    UnitCache& units = UnitCache::Instance();
    units.OnRegister.Subscribe(Activation(), [this](Unit& unit) { Watch(unit); });
    units.OnUnregister.Subscribe(Activation(), [this](Unit& unit) {
        // A pooled unit can register again, and Watch would then add a second subscription beside
        // the old one and report each hit twice.
        unit.OnTakeDamage.Unsubscribe(Activation());
        OnUnitLeft(unit);
    });
    for (Unit* unit : units.Values())
        if (unit)
            Watch(*unit);
}

void HitWatchingAction::Watch(Unit& unit)
{
    unit.OnTakeDamage.Subscribe(Activation(), [this](const HitInfo& hit) { OnHit(hit); });
    OnUnitJoined(unit);
}

SceneObject* HitWatchingAction::NearestLivingEnemy()
{
    return ObjectOf(NearestToPlayer(UnitCache::Instance().Values(),
                                    [](const Unit& unit) { return unit.IsAlive() && IsEnemy(&unit); }));
}

SceneObject* HitWatchingAction::ActivatorOrNearestEnemy() const
{
    SceneObject* activator = WaitingActivator();
    return activator ? activator : NearestLivingEnemy();
}

SceneObject* QuestStepActionKillEnemy::TargetLocator() const
{
    if (SceneObject* activator = WaitingActivator())
        return activator;
    return ObjectOf(NearestToPlayer(UnitCache::Instance().Values(),
                                    [this](const Unit& unit) { return unit.IsAlive() && Matches(unit); }));
}

void QuestStepActionKillEnemy::OnDeactivate()
{
    // The list is emptied before the counters go down, so no later call can lower them again. A
    // reference may be null by now if its unit is gone.
    for (Unit* unit : std::exchange(tracked, {}))
        if (unit)
            unit->DecrementQuestTargetCounter();
}

void QuestStepActionKillEnemy::OnUnitJoined(Unit& unit)
{
    if (!unit.IsAlive() || !Matches(unit))
        return;
    tracked.emplace_back(unit);
    unit.IncrementQuestTargetCounter();
}

void QuestStepActionKillEnemy::OnUnitLeft(Unit& unit)
{
    // A killed unit comes through here from OnHit and again when it unregisters. Only the call
    // that finds it in the list lowers the counter.
    if (std::erase(tracked, &unit) > 0)
        unit.DecrementQuestTargetCounter();
}

void QuestStepActionKillEnemy::OnHit(const HitInfo& hit)
{
    Unit& victim = *hit.victim;
    if (victim.IsAlive() || !Matches(victim))
        return;
    OnUnitLeft(victim);
    AddProgress(1);
}

bool QuestStepActionKillEnemy::Matches(const Unit& unit) const
{
    // Without a key any enemy matches. With one, the definition's key alone decides, and IsEnemy
    // is not asked.
    if (!IsKeySet(enemyKey))
        return IsEnemy(&unit);
    return unit.Definition() && unit.Definition()->key == enemyKey;
}

void QuestStepActionKilledByCombo::OnUnitJoined(Unit& unit)
{
    // A pooled enemy keeps its id from one life to the next.
    killed.erase(unit.Object().InstanceId());
}

void QuestStepActionKilledByCombo::OnHit(const HitInfo& hit)
{
    const Unit& victim = *hit.victim;
    if (victim.IsAlive() || !IsEnemy(&victim))
        return;
    if ((isPrecisionAttack && !hit.isPrecision) || !PassesKeyFilter(comboKey, hit.comboKey))
        return;
    // The insertion succeeds once per life, so three hits on the same body add 1 and not 3.
    if (killed.insert(victim.Object().InstanceId()).second)
        AddProgressToStepOnly(1);
}

void QuestStepActionDealDamage::OnHit(const HitInfo& hit)
{
    const PlayerController* player = Service<PlayerController>::Get();
    // Damage from anyone but the player is ignored. Hits of 12 and 30 that pass all the filters
    // add 42.
    if (!player || hit.attacker.Get() != player || (isPrecision && !hit.isPrecision))
        return;
    if (requireActiveCombo && !(player->comboExecutor && player->comboExecutor->IsActive()))
        return;
    if (PassesHitFilter(hit) && PassesComboFilters(hit))
        AddProgressToStepOnly(hit.amount);
}

bool QuestStepActionDealDamage::PassesHitFilter(const HitInfo& hit) const
{
    // Once a strike point is demanded, a hit that carries no strike fails the filter.
    return !IsModeSingleHitOrTotal() || strikePointType == Combat::StrikePointType::None ||
           (hit.strike && hit.strike->strikePoint == strikePointType);
}

bool QuestStepActionDealDamage::PassesComboFilters(const HitInfo& hit) const
{
    if (!IsModeSingleComboOrTotal())
        return true;
    if (!PassesKeyFilter(comboKey, hit.comboKey))
        return false;
    if (fightingSchool == FightingSchools::None)
        return true;
    const GameManager* root = GameManager::Instance();
    // The school is not part of the hit, so it is looked up through the combo's key. If the combo
    // data is absent or does not know the key, the hit is rejected.
    const auto combo = root && root->comboData ? root->comboData->GetByKey(hit.comboKey) : nullptr;
    return combo && combo->schoolType == fightingSchool;
}

} // namespace Vardello::Quests::Actions
