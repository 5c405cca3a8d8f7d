/*
 * Plans a path as a list of corners and moves the player along it by one step per call.
 * EnsurePathFresh comes before StepAlongPath and replans when the path is gone or the target has
 * strayed. StopAgent and ReleaseAgent are a pair that set the agent's stopping distance for
 * fighting and for walking.
 */
#include "devtools/autoplay/Walker.h"

#include "combat/units/PlayerController.h"
#include "devtools/autoplay/Avoidance.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

namespace Vardello::Autoplay {

namespace {

constexpr float ClosestStop = 0.1f;

} // namespace

void Walker::SetPathTarget(Vec3 worldPos)
{
    pathTarget = worldPos;
    RecomputePath();
}

void Walker::EnsurePathFresh(Vec3 desiredTarget)
{
    // The distance is to the target the path was planned for, so a target that creeps away bit by
    // bit still triggers a new plan.
    if (pathCorners.empty() || Distance(desiredTarget, pathTarget) > PathRecomputeDist)
        SetPathTarget(desiredTarget);
}

void Walker::RecomputePath()
{
    // Clearing first means that an early return leaves no corners of the old path to follow.
    ForgetPath();
    pathCornerIdx = 0;
    const std::optional<Vec3> start = NavMesh::Sample(player->Position(), SampleRadius);
    const std::optional<Vec3> goal = NavMesh::Sample(pathTarget, SampleRadius);
    if (!start || !goal)
        return journal.Log("path_err", start ? "target off navmesh" : "start off navmesh");

    NavPath path = NavMesh::CalculatePath(*start, *goal);
    if (path.status != NavPathStatus::Complete)
        journal.Log("path_err", path.status == NavPathStatus::Partial ? "path Partial" : "CalculatePath failed");
    pathCorners = std::move(path.corners);
}

void Walker::StepAlongPath()
{
    // Height is ignored, so a corner above or below the player's own position still counts as
    // reached.
    while (pathCornerIdx < pathCorners.size() &&
           XZDistance(player->Position(), pathCorners[pathCornerIdx]) < WaypointReachedDist)
        ++pathCornerIdx;
    // Where a partial path ends it pushes on, until it is found to be stuck.
    MoveToward(pathCornerIdx < pathCorners.size() ? pathCorners[pathCornerIdx] : pathTarget);
}

void Walker::MoveToward(Vec3 worldPoint)
{
    const Vec3 offset = Flat(worldPoint - player->Position());
    if (Length(offset) < 0.01f || player->IsPlayingCombo())
        return;
    // Never past the point: at high speed one step is longer than a corner's reach.
    const Vec3 step = ClampLength(offset, player->MoveSpeed() * Time::Delta());
    if (NavAgent* agent = player->WalkingAgent())
        agent->Move(step);
    else
        player->ChangePosition(step, "Autoplay");
    if (!player->LookTarget())
        player->TurnTowards(offset, Time::Delta());
    // Set only when a step was really tried: the early return during a combo must not look like
    // being stuck.
    movementAttemptedSinceCheck = true;
}

void Walker::StopAgent()
{
    NavAgent* agent = player ? player->WalkingAgent() : nullptr;
    if (!agent)
        return;
    player->HaltAndForgetPath();
    // Stops a little inside attack range: a radius of 2 gives 1.7.
    agent->stoppingDistance = std::max(player->AttackRadius() * 0.85f, ClosestStop);
    ForgetPath();
}

bool Walker::ReleaseAgent()
{
    NavAgent* agent = player->WalkingAgent();
    if (agent) {
        agent->SetStopped(false);
        agent->stoppingDistance = ClosestStop;
    }
    return agent != nullptr;
}

} // namespace Vardello::Autoplay
