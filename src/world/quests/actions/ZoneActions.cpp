/*
 * Ties a quest zone to the attempts of a timed step. Each change of the quest leads to FollowStep,
 * which starts or stops the zone to suit the step's state, while the zone's own tick drives the
 * countdown text and the rules of the attempt. A derived action accepts the zone in Bind, judges
 * each frame in TickAttempt and ends a lost attempt through FailAttempt. Until a zone is bound,
 * none of this runs.
 */
#include "world/quests/actions/ZoneActions.h"

#include "combat/units/PlayerController.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/text/FormatUtils.h"
#include "world/quests/RuntimeQuest.h"
#include "world/quests/zones/QuestStepHoldZone.h"
#include "world/quests/zones/QuestStepSurvivalZone.h"
#include "world/systems/NearestToPlayer.h"
#include "world/systems/WhenRegistered.h"

namespace Vardello::Quests::Actions {

using namespace Zones;

namespace {
/// Gives the nodes of a hold zone time to appear before its health counts.
constexpr float HealthGraceSeconds = 0.05f;
} // namespace

SceneObject* ZoneAction::TargetLocator() const
{
    SceneObject* activator = WaitingActivator();
    return activator ? activator : ObjectOf(zone);
}

void ZoneAction::OnActivate()
{
    Step()->Owner().OnChanged.Subscribe(Activation(), [this] { FollowStep(); });
    WhenRegistered(QuestZonesCache::Instance(), zoneKey, Activation(), [this](QuestStepZone& candidate) {
        // A zone of the wrong kind is never stored, so it gets no tick and FollowStep returns at
        // once.
        if (!Bind(candidate))
            return;
        zone = candidate;
        zone->OnTick.Subscribe(Activation(), [this](float deltaSeconds) { Tick(deltaSeconds); });
        zone->SetRemainingTimeText({});
        FollowStep();
    });
}

void ZoneAction::OnDeactivate()
{
    // The reference is cleared first, so that FollowStep does nothing should stopping the zone
    // lead back to it.
    if (QuestStepZone* bound = std::exchange(zone, nullptr))
        bound->StopZone();
}

void ZoneAction::FollowStep()
{
    if (!zone)
        return;
    // Runs on every change of the quest, so StartZone is also called on a zone that is already
    // running. Spawning stays off during the preparation and comes on with the main timer.
    if (Step()->IsFailed()) {
        zone->StopZone();
        OnAttemptFailed();
    } else if (Step()->IsPreparing() || Step()->TimerStarted()) {
        zone->StartZone();
        zone->SetSpawningEnabled(Step()->TimerStarted());
    }
}

void ZoneAction::Tick(float deltaSeconds)
{
    const RuntimeQuestStep& step = *Step();
    const std::int64_t remaining = step.IsPreparing() ? step.RemainingPrepareSeconds() : step.RemainingSecondsToEnd();
    zone->SetRemainingTimeText(FormatUtils::TimeStringS(remaining));

    PlayerController* player = Service<PlayerController>::Get();
    if (!player || !player->IsAlive())
        FailAttempt(ResetsProgressOnDeath());
    else if (step.TimerStarted())
        TickAttempt(*player, deltaSeconds);
}

void ZoneAction::FailAttempt(bool resetProgress)
{
    // The quest's change stops the zone.
    Step()->FailAttempt(resetProgress);
}

bool QuestStepActionHoldZone::Bind(QuestStepZone& candidate)
{
    holdZone = dynamic_cast<QuestStepHoldZone*>(&candidate);
    if (!holdZone)
        return false;
    holdZone->OnZoneHpChanged.Subscribe(Activation(), [](QuestStepHoldZone& changed) {
        // A zone without maximum health shows 0, which avoids a division by zero.
        changed.SetHp01(changed.ZoneHpMax() > 0 ? changed.ZoneHp() / changed.ZoneHpMax() : 0);
    });
    return true;
}

void QuestStepActionHoldZone::OnDeactivate()
{
    ZoneAction::OnDeactivate();
    if (QuestStepHoldZone* bound = std::exchange(holdZone, nullptr))
        bound->CleanupNodesAtActivatorEnd(false);
    ForgetAttempt();
}

void QuestStepActionHoldZone::TickAttempt(PlayerController&, float deltaSeconds)
{
    // The clock starts at the first frame of the main timer, not with the preparation. If that is
    // at 10.00, zero health is ignored at 10.03 and fails the attempt at 10.06.
    if (!mainStartedAt)
        mainStartedAt = Time::Now();
    if (Time::Now() - *mainStartedAt > HealthGraceSeconds && holdZone->ZoneHp() <= 0) {
        FailAttempt(true);
        return;
    }

    const bool isInvaded = holdZone->CountAliveEnemiesInside() > 0;
    if (isInvaded && pauseMainTimerWhileEnemiesInside)
        Step()->AddPause(deltaSeconds);
    // One frame without enemies starts the count afresh: with a threshold of 5, three seconds
    // inside followed by a gap still leave a full five to go.
    enemyInsideAccumSec = isInvaded ? enemyInsideAccumSec + deltaSeconds : 0;
    if (enemyInsideThresholdSeconds >= 1 && enemyInsideAccumSec >= enemyInsideThresholdSeconds)
        FailAttempt(true);
}

void QuestStepActionHoldZone::OnAttemptFailed()
{
    const bool canRestart = Step()->Definition().timer.canRestartOnFailed;
    holdZone->CleanupNodesAtActivatorEnd(canRestart);
    if (canRestart)
        holdZone->ReviveAllNodes();
    // The next attempt needs its own grace period and an empty invasion count.
    ForgetAttempt();
}

void QuestStepActionHoldZone::ForgetAttempt()
{
    enemyInsideAccumSec = 0;
    mainStartedAt.reset();
}

void QuestStepActionSurviveInZone::OnActivate()
{
    // This only warns; activation goes on regardless.
    if (!Step()->HasTimeLimit())
        Log::Warning("[QuestStepActionSurviveInZone] Step '{}' needs a configured timer.", Step()->Key());
    ZoneAction::OnActivate();
}

bool QuestStepActionSurviveInZone::Bind(QuestStepZone& candidate)
{
    survivalZone = dynamic_cast<QuestStepSurvivalZone*>(&candidate);
    if (!survivalZone)
        return false;
    survivalZone->OnPlayerExited.Subscribe(Activation(), [this] {
        // A fallen player's body leaves every trigger, which is not running away.
        const bool isAlive = Service<PlayerController>::Require().IsAlive();
        if (isAlive && Step()->TimerStarted() && !survivalZone->forceHoldPlayer)
            FailAttempt(true);
    });
    return true;
}

void QuestStepActionSurviveInZone::TickAttempt(PlayerController& player, float deltaSeconds)
{
    const Vec3 position = player.Object().Position();
    // Leaving fails the attempt unless the zone holds its player. A held player is warped back to
    // the nearest allowed place if it has an agent, and the frame still counts as survived.
    if (!survivalZone->IsInside(position)) {
        if (!survivalZone->forceHoldPlayer) {
            FailAttempt(true);
            return;
        }
        if (player.agent)
            player.agent->Warp(survivalZone->ClampInside(position));
    }
    // The floor of 1 keeps the division below valid when no limit is set.
    const int timeLimit = std::max(Step()->Definition().timer.timeLimitSeconds, 1);
    // With a goal of 100 and a limit of 50 seconds, a frame of 0.02 seconds adds 0.04, so the goal
    // is reached as the time runs out.
    AddProgressToStepOnly(Step()->GoalAmount() * deltaSeconds / timeLimit);
}

} // namespace Vardello::Quests::Actions
