/*
 * Shares the right to attack among the enemies of the player's camp, in passes that spread over
 * several frames. A pass lists the eligible enemies, ranks a slice of them per frame against the
 * crowd's average and their distance to the player, then rewrites the shared attacker list from
 * the candidates it gathered. The ranking reads the attackers of the previous selection, so the
 * new one must come last. The warm-up list carries that previous choice into the next pass, where
 * it feeds the priorities.
 */
#include "legacy/units/systems/CrowdSystem.h"

#include "engine/character/Character.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/UnitStates.h"
#include "legacy/units/states/WaitHitState.h"
#include "legacy/units/systems/UnitCrowdMember.h"

#include <algorithm>
#include <limits>

namespace Content::Scripts::Crowd {

namespace {

using Balance::Balance;
using Units::Unit;

bool IsLiving(const Unit* unit)
{
    return unit && !unit->Character().IsDead();
}

bool Contains(const std::vector<Engine::Ref<Unit>>& units, const Unit& unit)
{
    return std::ranges::any_of(units, [&](const Engine::Ref<Unit>& each) { return each == &unit; });
}

} // namespace

CrowdSystem::CrowdSystem()
{
    nearbyEnemiesCache.reserve(ESTIMATED_NEARBY_ENEMIES_CAPACITY);
    attackCandidates.reserve(ESTIMATED_CACHE_OF_STARTING_UNITS);
    candidatePriorities.reserve(ESTIMATED_CACHE_OF_STARTING_UNITS);
}

std::vector<Engine::Ref<Unit>>& CrowdSystem::CurrentAttackers()
{
    return Engine::Global<std::vector<Engine::Ref<Unit>>, CrowdSystem>();
}

bool CrowdSystem::IsCurrentAttacker(const Unit& unit)
{
    return Contains(CurrentAttackers(), unit);
}

// Leaves the candidate list alone: a unit that the running pass has already listed there can still
// be picked at its end.
void CrowdSystem::RemoveAttacker(const Unit& unit)
{
    auto& attackers = CurrentAttackers();
    std::erase_if(attackers, [&](const Engine::Ref<Unit>& each) { return each == &unit; });
}

void CrowdSystem::OnCreate()
{
    Utils::Service<CrowdSystem>::Set(this);
}

void CrowdSystem::OnStart()
{
    player = Utils::Service<Units::Player>::Get();
}

void CrowdSystem::OnUpdate()
{
    if (!player || !player->Spawner)
        return;
    // Read before the ranking, because this frame may end the pass and the selection uses the
    // number.
    maxAttackers = player->Spawner->MaxAttackers();
    UpdatePriorities();
}

void CrowdSystem::UpdatePriorities()
{
    if (currentProcessingIndex == 0)
        PrepareNewCycle();
    const int count = static_cast<int>(nearbyEnemiesCache.size());
    // The last slice is cut to the list's end: ten enemies at, say, four per frame are ranked as
    // 0-3, 4-7 and 8-9.
    const int end = std::min(currentProcessingIndex + Balance::Crowd::UNITS_PER_FRAME, count);
    // Ranking a unit changes neither the others' priorities nor the attackers, so the frame's units share them.
    const FrameRanking ranking{CalculateAveragePriority(), HasAttackersInInnerRadius()};
    for (int index = currentProcessingIndex; index < end; ++index)
        if (Unit* unit = nearbyEnemiesCache[index])
            ProcessUnit(*unit, ranking);
    if (end < count) {
        currentProcessingIndex = end;
        return;
    }
    currentProcessingIndex = 0;
    if (count > 0)
        SelectBestAttackers();
}

void CrowdSystem::PrepareNewCycle()
{
    using States::UnitStates;
    nearbyEnemiesCache.clear();
    attackCandidates.clear();
    candidatePriorities.clear();
    bestWaiting = nullptr;
    bestWaitingPriority = 0;
    // OnUpdate has checked that the player and the camp exist. An enemy in WaitHit or Reaction at
    // this moment sits out the whole pass, and so has no turn after its selection.
    const Spawners::Spawner* camp = player->Spawner;
    for (Unit* unit : Utils::CharacterUnitCache::Cache().Values())
        if (IsLiving(unit) && unit->UnitType() == Unit::UnitTypes::Enemy && unit->Spawner == camp &&
            !unit->StateIs(UnitStates::WaitHit()) && !unit->StateIs(UnitStates::Reaction()))
            nearbyEnemiesCache.emplace_back(unit);
    // Not cleared with the other lists, since this pass's priorities depend on who was chosen in
    // the last one; only the dead and the gone leave.
    std::erase_if(warmUpCandidates, [](const Engine::Ref<Unit>& unit) { return !IsLiving(unit); });
}

void CrowdSystem::ProcessUnit(Unit& unit, const FrameRanking& ranking)
{
    const float priority = PriorityOf(unit);
    const float distance = glm::distance(unit.Position(), player->Position());
    const float innerRadius = InnerRadius();
    // Such an enemy is neither a candidate nor noted for the spare turn; inside the inner radius
    // even a negligible one is judged.
    if (priority <= Balance::Crowd::NEGLIGIBLE_PRIORITY && distance > innerRadius) {
        unit.CrowdPriority = 0;
        return;
    }
    // Must be stored before the checks below, which read CrowdPriority rather than the local
    // value.
    unit.CrowdPriority = priority;

    // A holder of the turn keeps it unless it should retreat. A newcomer must stand clear of the
    // other attackers, find none inside the inner radius and exceed the attack threshold.
    bool candidate = false;
    if (IsCurrentAttacker(unit))
        candidate = !ShouldRetreat(unit, CalculateReturnThreshold(ranking.averagePriority, distance), distance,
                                   ranking.attackersInside);
    else
        candidate = !CheckIfTooCloseToOthers(unit) && !ranking.attackersInside &&
                    CalculateAttackThreshold(ranking.averagePriority, distance) < unit.CrowdPriority;
    if (!candidate) {
        NoteBestWaiting(unit, priority);
        return;
    }
    // The two lists grow together: the selection picks indices from the priorities and looks up
    // the units with them.
    attackCandidates.emplace_back(&unit);
    candidatePriorities.push_back(priority);
}

void CrowdSystem::SelectBestAttackers()
{
    auto& attackers = CurrentAttackers();
    attackers.clear();
    warmUpCandidates.clear();
    const float now = Engine::Time::Now();
    for (const int index : selection.Select(candidatePriorities, maxAttackers)) {
        // A candidate ranked in an earlier frame may be gone by now; its place then stays empty.
        Unit* unit = attackCandidates[index];
        if (!unit)
            continue;
        unit->LastAttackerTime = now;
        attackers.emplace_back(unit);
        warmUpCandidates.emplace_back(unit);
    }
    // The thresholds rise with the crowd's average only down to their floor: when every member is badly hurt, none
    // reaches it, and without this the last punks would wait on the ring for good.
    if (attackers.empty() && maxAttackers > 0 && IsLiving(bestWaiting)) {
        bestWaiting->LastAttackerTime = now;
        attackers.emplace_back(bestWaiting.Get());
        warmUpCandidates.emplace_back(bestWaiting.Get());
    }
}

void CrowdSystem::NoteBestWaiting(Unit& unit, float priority)
{
    // The one who already has the turn keeps it, rather than two hurt enemies trading it back and forth as their
    // scores cross, each turning back halfway in.
    if (IsCurrentAttacker(unit))
        priority = std::numeric_limits<float>::max();
    // Strictly greater, so the first of several equals stays, and an enemy with priority 0 is
    // never noted.
    if (priority > bestWaitingPriority) {
        bestWaiting = &unit;
        bestWaitingPriority = priority;
    }
}

float CrowdSystem::CalculateAveragePriority() const
{
    float sum = 0;
    int counted = 0;
    for (const auto& unit : nearbyEnemiesCache)
        if (IsLiving(unit)) {
            sum += PriorityOf(*unit);
            ++counted;
        }
    return counted > 0 ? sum / static_cast<float>(counted) : 0;
}

float CrowdSystem::CalculateReturnThreshold(float averagePriority, float distance) const
{
    using Crowd = Balance::Crowd;
    const float base = std::clamp(averagePriority * Crowd::RETURN_THRESHOLD_SHARE, Crowd::MIN_RETURN_THRESHOLD,
                                  Crowd::MAX_RETURN_THRESHOLD);
    // The distance term is full beside the player and gone at the outer ring: with a factor of
    // 0.5, a base of 10 becomes 15 at distance 0 and stays 10 at the ring.
    return base * (1 + Balance::Crowd::RETURN_THRESHOLD_DISTANCE_FACTOR * (1 - Farness(distance)));
}

float CrowdSystem::CalculateAttackThreshold(float averagePriority, float distance) const
{
    using Crowd = Balance::Crowd;
    const float base = std::clamp(averagePriority * Crowd::ATTACK_THRESHOLD_SHARE, Crowd::MIN_ATTACK_THRESHOLD,
                                  Crowd::MAX_ATTACK_THRESHOLD);
    // Slopes the other way: with a near scale of 0.8 and a distance factor of 0.4, a base of 10
    // becomes 8 beside the player and 12 at the outer ring.
    return base * (Crowd::NEAR_ATTACK_THRESHOLD_SCALE + Crowd::ATTACK_THRESHOLD_DISTANCE_FACTOR * Farness(distance));
}

float CrowdSystem::Farness(float distance) const
{
    // With an outer radius of 8, a distance of 4 gives 0.5, and 8 or more gives 1.
    return Engine::Clamp01(distance / Balance::Crowd::GetOuterRadius(UnitCrowdMember(*player)));
}

float CrowdSystem::PriorityOf(const Unit& unit) const
{
    return UnitCrowdMember::Priority(*player, unit, IsWarmUp(unit));
}

float CrowdSystem::InnerRadius() const
{
    return Balance::Crowd::GetInnerRadius(UnitCrowdMember(*player));
}

bool CrowdSystem::IsWarmUp(const Unit& unit) const
{
    return Contains(warmUpCandidates, unit);
}

bool CrowdSystem::CheckIfTooCloseToOthers(const Unit& unit) const
{
    return std::ranges::any_of(CurrentAttackers(), [&](const Engine::Ref<Unit>& attacker) {
        return attacker != &unit && IsLiving(attacker) &&
               glm::distance(attacker->Position(), unit.Position()) < Balance::Crowd::MIN_ATTACKER_DISTANCE;
    });
}

bool CrowdSystem::HasAttackersInInnerRadius() const
{
    const float innerRadius = InnerRadius();
    return std::ranges::any_of(CurrentAttackers(), [&](const Engine::Ref<Unit>& attacker) {
        return IsLiving(attacker) && glm::distance(attacker->Position(), player->Position()) <= innerRadius;
    });
}

bool CrowdSystem::ShouldRetreat(const Unit& unit, float returnThreshold, float distance, bool attackersInside) const
{
    const float innerRadius = InnerRadius();
    // Inside the inner radius with an attacker there, who may be this very unit, the priority no
    // longer counts and only the player's IsStaying decides. Outside it, a priority below the
    // threshold means retreat.
    if (distance <= innerRadius && attackersInside)
        return !player->IsStaying();
    return unit.CrowdPriority < returnThreshold && distance > innerRadius;
}

} // namespace Content::Scripts::Crowd
