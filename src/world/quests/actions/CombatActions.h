#pragma once

#include "combat/combos/Combo.h"
#include "combat/combos/Strike.h"
#include "combat/units/OptionalKey.h"
#include "world/quests/QuestStepAction.h"

#include <set>

namespace Vardello {
class Unit;
struct HitInfo;
} // namespace Vardello

// The steps that count kills and damage. An empty key or "NONE" is no filter.
namespace Vardello::Quests::Actions {

/// Base of the actions that hear every hit on every unit in play.
class HitWatchingAction : public QuestStepAction {
protected:
    void OnActivate() override;

    /// For the units in play at activation, and each that joins later.
    virtual void OnUnitJoined(Unit& /*unit*/) {}
    virtual void OnUnitLeft(Unit& /*unit*/) {}
    virtual void OnHit(const HitInfo& hit) = 0;

    static SceneObject* NearestLivingEnemy();
    /// The activator of a timed step comes first, while it waits.
    SceneObject* ActivatorOrNearestEnemy() const;

private:
    void Watch(Unit& unit);
};

/// Counts the deaths of one kind of unit, or of any enemy, and has them marked as targets.
class QuestStepActionKillEnemy : public HitWatchingAction {
public:
    std::string enemyKey;

    SceneObject* TargetLocator() const override;
    bool AsksFor(const std::string& unitKey) const override { return !IsKeySet(enemyKey) || enemyKey == unitKey; }

private:
    void OnDeactivate() override;
    void OnUnitJoined(Unit& unit) override;
    void OnUnitLeft(Unit& unit) override;
    void OnHit(const HitInfo& hit) override;

    bool Matches(const Unit& unit) const;

    /// Each has had its quest-target count raised once.
    std::vector<Ref<Unit>> tracked;
};

/// Counts the enemies that a given combo finishes off.
class QuestStepActionKilledByCombo : public HitWatchingAction {
public:
    std::string comboKey;
    bool isPrecisionAttack = false;

    SceneObject* TargetLocator() const override { return NearestLivingEnemy(); }

private:
    void OnDeactivate() override { killed.clear(); }
    void OnUnitJoined(Unit& unit) override;
    void OnHit(const HitInfo& hit) override;

    /// The instance ids of the enemies whose present life has been counted.
    std::set<int> killed;
};

/// The same, but it first leads the player to the activator of a timed step.
class QuestStepActionKillWithCombo : public QuestStepActionKilledByCombo {
public:
    SceneObject* TargetLocator() const override { return ActivatorOrNearestEnemy(); }
};

/// Chooses which filters apply: SingleHit the strike point, SingleCombo the combo and school, Total all of them.
enum class DamageProgressMode { Total, SingleHit, SingleCombo };

/// Adds up the damage that the player deals.
class QuestStepActionDealDamage : public HitWatchingAction {
public:
    DamageProgressMode mode = DamageProgressMode::Total;
    bool isPrecision = false;
    bool requireActiveCombo = false;
    FightingSchools fightingSchool = FightingSchools::None;
    Combat::StrikePointType strikePointType = Combat::StrikePointType::None;
    std::string comboKey;

    SceneObject* TargetLocator() const override { return ActivatorOrNearestEnemy(); }
    /// Whether the strike point filter applies.
    bool IsModeSingleHitOrTotal() const { return mode != DamageProgressMode::SingleCombo; }
    /// Whether the combo and school filters apply.
    bool IsModeSingleComboOrTotal() const { return mode != DamageProgressMode::SingleHit; }

private:
    void OnHit(const HitInfo& hit) override;

    bool PassesHitFilter(const HitInfo& hit) const;
    bool PassesComboFilters(const HitInfo& hit) const;
};

} // namespace Vardello::Quests::Actions
