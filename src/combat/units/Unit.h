#pragma once

#include "combat/states/StateMachine.h"
#include "combat/stats/Stat.h"
#include "combat/units/HitInfo.h"
#include "combat/units/UnitBody.h"
#include "combat/units/UnitData.h"
#include "combat/units/UnitLocks.h"
#include "combat/units/UnitLoot.h"
#include "combat/units/UnitMarks.h"

#include <limits>
#include <optional>

namespace Vardello {

/// The root of everything that fights or can be hit. Its bases hold its state machine, the parts of its scene object,
/// its locks, the loot that it carries, and what the world's systems note on it.
class Unit : public Component,
             public States::IStateMachine<Unit>,
             public UnitBody,
             public UnitLocks,
             public UnitLoot,
             public UnitMarks {
public:
    /// Whether hits can graze; off in the live game.
    static bool& EnablePrecisionDamage();

    /// One of UnitNames.
    std::string unitKey;
    /// Looked up by the key when it is not set; may stay null.
    std::shared_ptr<Units::UnitDefinition> definition;
    Stats::Stat hpMax;
    /// The hit points that a running heal will reach.
    std::optional<double> currentHealTotal;
    /// Metres a second, before any stat.
    float moveSpeed = 3;

    /// Raised for every hit, after the hit points have changed and before a death.
    Event<const HitInfo&> OnTakeDamage;

    const Units::UnitDefinition* Definition() const { return definition.get(); }
    /// Looks the definition up again unless the one it has carries its key; null when the data lacks the key.
    void EnsureDefinition();
    /// Finds the definition and joins the UnitCache.
    void EnsureInitialized();

    double Hp() const { return hp; }
    /// Sets the hit points as they are: no event, no death and no bound.
    virtual void SetHp(double value) { hp = value; }
    /// True while it has hit points. Whether the component still exists is for a Ref to tell.
    bool IsAlive() const { return hp > 0; }
    /// The one road by which damage arrives: critical roll, rank, defence, feedback, lifesteal, events and death.
    /// A unit without hit points, or sheltered, ignores it.
    void TakeDamage(Unit* attacker, const Combat::Strike* strike, float amount);
    /// Game time of the last hit, and where its attacker stood.
    float LastDamageTime() const { return lastDamageTime; }
    Vec3 LastDamageSourcePos() const { return lastDamageSourcePos; }

    /// Whom it is engaged with, refreshed every frame; or null.
    Unit* AggroTarget() const { return aggroTarget; }
    /// Game time at which it last lost its AggroTarget.
    float LastDisengageTime() const { return lastDisengageTime; }
    /// Whom it would attack within that distance, or null.
    virtual Unit* TryGetCurrentTarget(float /*maxDistance*/) { return nullptr; }

    /// In metres a second, and metres.
    virtual float MoveSpeed() const { return moveSpeed; }
    virtual float AttackRadius() const { return 2.2f; }
    virtual float AggroRadius() const { return 12; }
    /// From how far away it can be targeted, and whether also from behind a wall.
    virtual float MaxTargetableDistance() const { return std::numeric_limits<float>::infinity(); }
    virtual bool IgnoreLineOfSight() const { return false; }
    /// The two sides of the roll that decides whether a hit grazes.
    virtual float GetAttackRating() const { return 30; }
    virtual float GetEvasionRating() const { return 30; }

    /// Alive, and not locked against being targeted.
    bool CanBeTargeted() const { return IsAlive() && !IsUntargetable(); }
    /// Whether TryAttack would attack the target now.
    virtual bool CanAttack(Unit* /*target*/) { return false; }
    /// Attacks if it can, and tells whether it could.
    virtual bool TryAttack(Unit* /*target*/) { return false; }
    /// An attack of its own is under way.
    virtual bool IsAttacking() const { return false; }

    /// Gives the agent the unit's walking speed, and a stopping distance just inside its reach.
    void ResetAgentPace();
    /// Only the stopping distance.
    void ResetStoppingDistance();
    /// Puts it at a point at once, through its agent when it has one.
    void WarpTo(Vec3 position);
    /// The distance to a point, heights aside.
    float GroundDistanceTo(Vec3 point) const { return Length(Flat(point - Object().Position())); }
    /// The living target of its combo, or else its living AggroTarget: whom it keeps facing. May be null.
    Unit* LookTarget() const;
    /// Turns a share of the way to a direction. Heights are ignored, and so is a zero direction.
    void Face(Vec3 direction, float share = 1);
    /// The same, by one frame's worth of a smooth turn.
    void TurnTowards(Vec3 direction, float deltaTime);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// What is left of a hit.
    virtual float ApplyDefense(const Combat::Strike* /*strike*/, float damage) const { return damage; }
    virtual void OnDamaged(const HitInfo& hit);
    /// Called by the hit that takes the last hit point.
    virtual void OnDeath() {}

    /// Puts the agent on the nearest point of the navigation mesh, if one is near.
    void SnapToNavMesh();
    void ForgetEngagement();
    /// For developers: a text over the unit.
    void ShowDebugLabel(const std::string& text);

    double hp = 100;

private:
    Unit& LootCarrier() final { return *this; }
    void RefreshEngagement();

    Ref<Unit> aggroTarget;
    float lastDisengageTime = 0;
    float lastDamageTime = -999;
    Vec3 lastDamageSourcePos{};
};

} // namespace Vardello
