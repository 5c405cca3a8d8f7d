/*
 * Moves an enemy around its target and hands over to the attack state once it may strike. Each
 * update first makes sure that there is a visible target, then follows one of two paths: a crowd
 * member plans a new place at intervals, a loner walks straight at the target whenever it has
 * moved. A planned place starts as a direction and a radius about the target, is pushed away from
 * nearby allies, and for a waiting unit is finally checked against the screen. Those steps build
 * on each other's result, so their order matters.
 */
#include "legacy/units/states/CombatEnemyState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/core/Random.h"
#include "foundation/services/LegacyService.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/units/CharacterExtensions.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/MoveState.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/systems/CrowdSystem.h"
#include "legacy/units/systems/IFightView.h"
#include "legacy/units/systems/UnitCrowdMember.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::States::StateVariants {

using CrowdTable = Balance::Balance::Crowd;

namespace {

constexpr float StopDistance = 0.5f;
/// Below this a direction has no length.
constexpr float Epsilon = 0.00001f;
/// The steps, in degrees, by which a waiting place under the HUD turns about the target, and how many to each side.
constexpr float ViewTurnDegrees = 30;
// Six steps of 30 degrees reach 180, so both sides together cover the full circle.
constexpr int ViewTurns = 6;
/// Below this squared difference a loner's goal has not moved.
constexpr float SameGoal = 9.9999994e-11f;

/// The unit vector from one place toward another; zero when they coincide.
Engine::Vec3 Away(Engine::Vec3 from, Engine::Vec3 to)
{
    const Engine::Vec3 offset = to - from;
    const float length = Engine::Length(offset);
    // Two units on the same spot give a zero vector, so they do not push each other, and nothing
    // is divided by zero.
    return length > Epsilon ? offset / length : Engine::Vec3{};
}

/// The forward axis turned by the angle, in degrees, about the up axis.
Engine::Vec3 Heading(float degrees)
{
    const float radians = glm::radians(degrees);
    // With the sine on x and the cosine on z this undoes the atan2(x, z) used for bearings: 0
    // degrees gives +z and 90 gives +x.
    return {std::sin(radians), 0, std::cos(radians)};
}

// No combo is set, so AttackState picks the first one that is available against this target.
void EnterAttack(Units::Unit& unit, Units::Unit& target)
{
    auto attack = std::make_shared<AttackStateData>();
    attack->ComboType = DataModels::ComboTypes::Attack;
    attack->Target = &target;
    unit.ChangeState(UnitStates::Attack(), std::move(attack));
}

} // namespace

void CombatEnemyState::OnEnter(Units::Unit& unit, CombatEnemyStateData& data)
{
    // A random start spreads the planning out, so that enemies entering combat together do not all
    // choose new places on the same update.
    data.MovementTimer = Engine::Random().Range(0.f, CrowdTable::POSITION_RECALCULATE_INTERVAL);
    unit.Character().Motion().linearSpeed = static_cast<float>(unit.parameters.combatSpeed);
    data.MeleeStanceCache = unit.MeleeStance();
    Engine::StartTask(unit, EquipWeaponThenFaceTarget(unit));
}

void CombatEnemyState::OnExit(Units::Unit& unit, CombatEnemyStateData&)
{
    StopMotion(unit);
}

void CombatEnemyState::OnUpdate(Units::Unit& unit, CombatEnemyStateData& data, float deltaTime)
{
    // Null when there is no active target and also when the target does not belong to a unit; both
    // send the enemy back to idle.
    Units::Unit* target = unit.HasActiveTarget() ? StanceTargetUnit(unit) : nullptr;
    if (!target) {
        unit.ChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
        return;
    }
    if (!unit.IsTargetVisible) {
        unit.ChangeState(UnitStates::Move(), std::make_shared<MoveStateData>());
        return;
    }
    if (unit.Model()->IsCrowdMember())
        UpdateCrowdMember(unit, *target, data, deltaTime);
    else
        UpdateLoner(unit, *target, data);
}

void CombatEnemyState::UpdateCrowdMember(Units::Unit& unit, Units::Unit& target, CombatEnemyStateData& data,
                                         float deltaTime)
{
    const float inner = CrowdTable::GetInnerRadius(Crowd::UnitCrowdMember(target));
    const bool isAttacker = Crowd::CrowdSystem::IsCurrentAttacker(unit);
    const float distance = Engine::Length(unit.Position() - unit.Character().Combat().Targets().Primary()->Position());
    // An attacker has to come within the smaller of the two distances: with an inner radius of 3
    // and an attack distance of 2 it closes in to 2.
    const float desired = isAttacker ? std::min(inner, static_cast<float>(unit.parameters.attackDistance))
                                     : inner + CrowdTable::RING_MARGIN;
    // Tested ahead of the timer, so an attacker strikes as soon as it is near enough instead of
    // waiting for the next planning.
    if (isAttacker && distance <= desired) {
        EnterAttack(unit, target);
        return;
    }
    // The time is added after the test, so the update that fills the interval still returns and
    // the planning happens on the one after it.
    if (data.MovementTimer < CrowdTable::POSITION_RECALCULATE_INTERVAL) {
        data.MovementTimer += deltaTime;
        return;
    }
    data.MovementTimer = 0;
    UpdateTargetPosition(unit, target, data, isAttacker, desired);
    MoveToPosition(unit, data);
}

void CombatEnemyState::UpdateLoner(Units::Unit& unit, Units::Unit& target, CombatEnemyStateData& data)
{
    if (Utils::CharacterExtensions::IsAnotherCharacterInAttackDistance(unit, target.Character())) {
        EnterAttack(unit, target);
        return;
    }
    const Engine::Vec3 goal = target.Position();
    // The walk is ordered again only when the target has moved since the last order; a target that
    // stands still costs nothing more.
    if (Engine::SqrLength(data.TargetPosition - goal) < SameGoal)
        return;
    data.TargetPosition = goal;
    MoveToPosition(unit, data);
}

void CombatEnemyState::MoveToPosition(const Units::Unit& unit, const CombatEnemyStateData& data)
{
    WalkTo(unit, data.TargetPosition, StopDistance);
}

void CombatEnemyState::UpdateTargetPosition(const Units::Unit& unit, const Units::Unit& target,
                                            CombatEnemyStateData& data, bool isAttacker, float desiredDistance)
{
    const Engine::Vec3 targetPos = target.Position();
    const Engine::Vec3 unitPos = unit.Position();
    float minimum = 0;
    // The distance passed in counts only for an attacker. A waiting unit gets a band of its own,
    // one margin inside the ring's two edges.
    if (!isAttacker) {
        minimum = CrowdTable::GetInnerRadius(Crowd::UnitCrowdMember(target)) + CrowdTable::RING_MARGIN;
        desiredDistance = CrowdTable::GetOuterRadius(Crowd::UnitCrowdMember(target)) - CrowdTable::RING_MARGIN;
    }
    const Engine::Vec3 toUnit = unitPos - targetPos;
    const float distance = Engine::Length(toUnit);
    // A unit keeps its own distance where it can. In a band from 4 to 7, a unit at 2 moves out to
    // 4, one at 5 stays at 5 and one at 9 comes in to 7. An attacker's minimum is 0, so it is
    // never sent outward.
    const float radius = distance < minimum ? minimum : std::min(distance, desiredDistance);
    const Engine::Vec3 direction = Away({}, CalculateSmartDirection(unit, targetPos, toUnit));
    data.TargetPosition = targetPos + direction * radius;
    // This may shift the place off the chosen radius. It has to come before KeepInView, which must
    // judge the place where the unit would really go.
    ApplyAllyAvoidance(unit, data.TargetPosition);
    if (!isAttacker) {
        KeepInView(unitPos, targetPos, minimum, data.TargetPosition);
        return;
    }
    for (const Units::Unit* other : Crowd::CrowdSystem::CurrentAttackers()) {
        if (!other || other == &unit)
            continue;
        // Nearness is measured from where the unit stands now, not from its planned place. The
        // pushes add up, so several close attackers move the place further.
        if (Engine::Distance(other->Position(), unitPos) <= CrowdTable::MIN_ATTACKER_DISTANCE)
            data.TargetPosition += CrowdTable::ATTACKER_PUSH * Away(other->Position(), unitPos);
    }
}

Engine::Vec3 CombatEnemyState::CalculateSmartDirection(const Units::Unit& unit, Engine::Vec3 targetPos,
                                                       Engine::Vec3 targetToUnit)
{
    // The bearing about the up axis, 0 along +z and +90 along +x.
    const float bearing = glm::degrees(std::atan2(targetToUnit.x, targetToUnit.z));
    float angle = bearing + Engine::Random().Range(-CrowdTable::BEARING_SPREAD, CrowdTable::BEARING_SPREAD);
    Engine::Vec3 direction = Heading(angle);
    // The test looks along the way to a point at a fixed distance in the new direction, not to the
    // final place, whose radius is applied later by the caller.
    if (IsPathCrossingTarget(unit.Position(), targetPos + CrowdTable::LOOK_AHEAD * direction, targetPos)) {
        // A coin toss picks the side: a heading of 50 degrees becomes 140 or -40. The new heading
        // is not tested again.
        angle += Engine::Random().Value() > 0.5f ? 90.f : -90.f;
        direction = Heading(angle);
    }
    return direction;
}

void CombatEnemyState::KeepInView(Engine::Vec3 unitPos, Engine::Vec3 targetPos, float nearest,
                                  Engine::Vec3& targetPosition)
{
    const auto* view = Utils::Service<Crowd::IFightView>::Get();
    // The usual case ends here: a place that already shows clear is kept without a search, even if
    // the way to it passes the target.
    if (!view || view->ShowsClear(targetPosition))
        return;
    const Engine::Vec3 away = targetPosition - targetPos;
    const float bearing = glm::degrees(std::atan2(away.x, away.z));
    // All turns are tried at the planned distance before the nearest one. For each radius they run
    // 0, 30, -30, 60, -60 and so on up to 180 degrees.
    for (const float radius : {Engine::Length(Engine::Vec3(away.x, 0, away.z)), nearest})
        for (int step = 0; step <= 2 * ViewTurns; ++step) {
            // No turn first, then a step to one side and the other, and so on: the nearest clear place wins. A place
            // whose way runs through the target is passed over, as the ring's own choice of a place passes it over.
            const float turn = static_cast<float>((step + 1) / 2) * (step % 2 ? 1.f : -1.f) * ViewTurnDegrees;
            // The height difference to the target is carried over, since the heading and the
            // radius describe only the ground plane.
            const Engine::Vec3 place = targetPos + Heading(bearing + turn) * radius + Engine::Vec3(0, away.y, 0);
            if (!IsPathCrossingTarget(unitPos, place, targetPos) && view->ShowsClear(place)) {
                targetPosition = place;
                return;
            }
        }
}

void CombatEnemyState::ApplyAllyAvoidance(const Units::Unit& unit, Engine::Vec3& targetPosition)
{
    const Engine::Vec3 unitPos = unit.Position();
    for (const Units::Unit* other : Utils::CharacterUnitCache::Cache().Values()) {
        // The cache also holds this unit and the player; neither may push, or the enemy would be
        // driven away from the very target it circles.
        if (other == &unit || other->UnitType() == UnitTypes::Player)
            continue;
        if (Engine::Distance(other->Position(), unitPos) <= CrowdTable::ALLY_AVOIDANCE_RADIUS)
            targetPosition += CrowdTable::ALLY_PUSH * Away(other->Position(), unitPos);
    }
}

bool CombatEnemyState::IsPathCrossingTarget(Engine::Vec3 start, Engine::Vec3 end, Engine::Vec3 targetPos)
{
    const float length = Engine::Length(end - start);
    const Engine::Vec3 direction = length > Epsilon ? (end - start) / length : Engine::Vec3{};
    // Finds the point of the way nearest to the target, held between its two ends. From (0, 0, 0)
    // to (0, 0, 10) with the target at (1, 0, 4) this is 4, and the gap measured below is 1.
    const float along = std::clamp(glm::dot(targetPos - start, direction), 0.f, length);
    // The start belongs to the way, so a unit already standing inside this radius crosses with
    // every end point, and KeepInView then finds no other place for it.
    return Engine::Length(start + direction * along - targetPos) < CrowdTable::TARGET_AVOIDANCE_RADIUS;
}

} // namespace Content::Scripts::States::StateVariants
