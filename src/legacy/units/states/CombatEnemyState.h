#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Melee {
class MeleeStance;
}

namespace Content::Scripts::States::StateVariants {

struct CombatEnemyStateData {
    /// Seconds since the last re-positioning.
    float MovementTimer = 0;
    /// Where the enemy walks to.
    Engine::Vec3 TargetPosition;
    Engine::Ref<Melee::MeleeStance> MeleeStanceCache;
};

/// How an enemy fights once it has a target. A crowd member closes in only while the crowd lets it attack and
/// otherwise keeps to a ring around the target, spread out and apart from its allies; any other enemy walks up to the
/// target and attacks in reach.
class CombatEnemyState final : public FsmState<Units::Unit, CombatEnemyStateData> {
public:
    CombatEnemyState() : FsmState("Combat Enemy", false) {}

    /// Plans the place that the unit walks to around the target: within the desired distance for an attacker, on
    /// the ring outside the target's reach for anyone else.
    static void UpdateTargetPosition(const Units::Unit& unit, const Units::Unit& target, CombatEnemyStateData& data,
                                     bool isAttacker, float desiredDistance);
    /// Walks to the data's target position.
    static void MoveToPosition(const Units::Unit& unit, const CombatEnemyStateData& data);
    /// A ground direction near the unit's bearing from the target, turned aside when the way there would cross the
    /// target.
    static Engine::Vec3 CalculateSmartDirection(const Units::Unit& unit, Engine::Vec3 targetPos,
                                                Engine::Vec3 targetToUnit);
    /// Turns a waiting unit's planned place about the target, at its distance and then nearer, until it shows on the
    /// screen clear of the HUD, where the player sees and reaches it, by a way from the unit that does not run through
    /// the target; it stays where no such place is found or nothing tells what the screen shows.
    static void KeepInView(Engine::Vec3 unitPos, Engine::Vec3 targetPos, float nearest, Engine::Vec3& targetPosition);
    /// Pushes the position away from every other non-player unit near this one.
    static void ApplyAllyAvoidance(const Units::Unit& unit, Engine::Vec3& targetPosition);
    /// Whether the straight way from start to end passes close by the target.
    static bool IsPathCrossingTarget(Engine::Vec3 start, Engine::Vec3 end, Engine::Vec3 targetPos);

protected:
    void OnEnter(Units::Unit& unit, CombatEnemyStateData& data) override;
    void OnExit(Units::Unit& unit, CombatEnemyStateData& data) override;
    void OnUpdate(Units::Unit& unit, CombatEnemyStateData& data, float deltaTime) override;

private:
    static void UpdateCrowdMember(Units::Unit& unit, Units::Unit& target, CombatEnemyStateData& data, float deltaTime);
    static void UpdateLoner(Units::Unit& unit, Units::Unit& target, CombatEnemyStateData& data);
};

} // namespace Content::Scripts::States::StateVariants
