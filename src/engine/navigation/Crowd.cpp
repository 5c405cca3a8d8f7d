/*
 * Moves the agents that are on the mesh once a frame, after the updates. Muster takes a snapshot
 * of them and fills a grid for neighbour searches; then each restless member decides its velocity
 * from its path and neighbours and adds up shoves against overlaps; only then does Advance move
 * anyone. Since neighbours are read from the snapshot, nobody reacts to a velocity decided in the
 * same frame. The neighbour list is shared between turns, so FindNeighbours must run before
 * steering and shoving.
 */
#include "engine/navigation/Crowd.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavWalker.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float GridCellSize = 3;
constexpr std::size_t MaxNeighbours = 6;
constexpr int MaxCandidates = 48;
/// How far beyond touching an agent notices others.
constexpr float LookAhead = 1.5f;
/// The rate a second at which an overlap is undone, and the depth below which it is left alone.
constexpr float ShoveRate = 10;
constexpr float ShoveSlack = 0.03f;
/// The rate for an agent that has to make way alone, so that one who never yields does not run through it.
constexpr float FirmShoveRate = 24;
/// Avoidance is most of what an agent costs, so they take turns at it.
constexpr int FramesPerSwerve = 4;
constexpr float ArrivalDistance = 0.02f;

constexpr dtObstacleAvoidanceParams AvoidanceParams{.velBias = 0.3f,
                                                    .weightDesVel = 2,
                                                    .weightCurVel = 0.4f,
                                                    .weightSide = 0.75f,
                                                    .weightToi = 2.5f,
                                                    .horizTime = 0.8f,
                                                    .gridSize = 33,
                                                    .adaptiveDivs = 7,
                                                    .adaptiveRings = 2,
                                                    .adaptiveDepth = 2};

float Spacing(const NavAgent& a, const NavAgent& b)
{
    return 2 * std::min(a.radius, b.radius);
}

bool GivesWay(const NavAgent& agent)
{
    return agent.avoidance && agent.pushable && agent.updatePosition;
}

} // namespace

Crowd::Crowd()
{
    // Detour gets room for as many circles as FindNeighbours leaves, and for no wall segments.
    avoidance.init(MaxNeighbours, 0);
    AddFrameSystem(FramePhase::AfterUpdate, [this] { Update(); });
}

void Crowd::Add(NavAgent& agent)
{
    agents.push_back(&agent);
}

void Crowd::Remove(NavAgent& agent)
{
    std::erase(agents, &agent);
}

void Crowd::Update()
{
    const float dt = Time::Delta();
    // WantedVelocity divides by the time step, so a frame without one has to stop here.
    if (dt <= 0 || agents.empty())
        return;

    Muster();
    for (Member& member : members) {
        if (!member.restless)
            continue;
        NavAgent& agent = *member.agent;
        FindNeighbours(member);
        const Vec3 wanted = WantedVelocity(agent, dt);
        // Between its turns an agent reuses its last swerve. The index spreads the turns: member 5
        // steers anew in frames 3, 7 and 11, member 6 in frames 2, 6 and 10.
        if (!agent.avoidance || wanted == Vec3{})
            agent.swerve = {};
        else if ((Time::FrameCount() + (&member - members.data())) % FramesPerSwerve == 0)
            agent.swerve = SteerRoundNeighbours(member, wanted) - wanted;
        // The clamp lets a swerve bend the course without making the agent faster than it wanted
        // to be.
        agent.velocity = MoveTowards(Flat(agent.velocity), ClampLength(wanted + agent.swerve, Length(wanted)),
                                     agent.acceleration * dt);
        ShoveNeighbours(member, dt);
    }
    for (const Member& member : members)
        Advance(member, dt);
}

void Crowd::Muster()
{
    // Capacity begins at 0, so the first agent creates the grid; later it is rebuilt only when
    // outgrown, with room for twice as many.
    if (agents.size() > gridCapacity) {
        gridCapacity = agents.size() * 2;
        grid.emplace().init(static_cast<int>(gridCapacity), GridCellSize);
    }
    grid->clear();
    // Neighbours point into this vector, so it must not grow once Muster is done.
    members.clear();

    for (NavAgent* agent : agents) {
        if (!agent->IsOnNavMesh())
            continue;
        NavWalker& walker = *agent->walker;
        const Vec3 at = walker.Position();
        // A leftover velocity counts as walking, so that a stopped agent can slow down to a halt.
        const bool walking = (walker.HasPath() && !agent->stopped) || agent->velocity != Vec3{};
        // The id is the index that this member is about to get, so the item goes in before
        // push_back.
        grid->addItem(static_cast<unsigned short>(members.size()), at.x, at.z, at.x, at.z);
        members.push_back({agent, at, agent->velocity, walker.TakeMoved() || walking});
    }
}

void Crowd::FindNeighbours(const Member& member)
{
    // Spacing is at most twice the agent's own radius, so on level ground whoever overlaps it lies
    // within this range; a radius of 0.5 gives 2.5.
    const float range = 2 * member.agent->radius + LookAhead;
    const Vec3 at = member.position;
    std::array<unsigned short, MaxCandidates> candidates;
    const int count =
        grid->queryItems(at.x - range, at.z - range, at.x + range, at.z + range, candidates.data(), MaxCandidates);

    const auto sqrDistance = [&](const Member* other) { return glm::dot(other->position - at, other->position - at); };
    neighbours.clear();
    for (int i = 0; i < count; ++i)
        if (Member* other = &members[candidates[i]];
            other != &member && sqrDistance(other) < range * range && !member.agent->Ignores(*other->agent))
            neighbours.push_back(other);
    std::ranges::sort(neighbours, {}, sqrDistance);
    neighbours.resize(std::min(neighbours.size(), MaxNeighbours));
}

Vec3 Crowd::WantedVelocity(NavAgent& agent, float dt)
{
    NavWalker& walker = *agent.walker;
    if (agent.stopped || !walker.HasPath())
        return {};
    const float remaining = walker.RemainingDistance();
    // Here the path is dropped for good; within the stopping distance below, the agent only halts
    // and keeps it.
    if (remaining < ArrivalDistance) {
        walker.ResetPath();
        agent.velocity = {};
        return {};
    }
    const float toGo = remaining - agent.stoppingDistance;
    if (toGo <= 0)
        return {};

    // The last step never overshoots the end of the path, however long the frame.
    float speed = std::min(agent.speed, remaining / dt);
    // Braking from speed v takes a distance of v * v / (2 * a), which would allow a factor of 2;
    // 1.5 leaves a margin. With an acceleration of 8 and 1 to go this gives sqrt(1.5 * 8 * 1.02),
    // about 3.5. The added arrival distance keeps the speed from fading to 0 just before the end.
    if (agent.autoBraking)
        speed = std::min(speed, std::sqrt(1.5f * agent.acceleration * (toGo + ArrivalDistance)));
    return Normalized(Flat(walker.NextCorner() - walker.Position())) * speed;
}

Vec3 Crowd::SteerRoundNeighbours(const Member& member, Vec3 wanted)
{
    const NavAgent& agent = *member.agent;
    avoidance.reset();
    for (const Member* other : neighbours) {
        const float spacing = Spacing(agent, *other->agent);
        const bool ahead = glm::dot(other->position - member.position, wanted) > 0;
        // Steering round whoever stands on the destination would circle it for ever.
        const bool onDestination = Distance(other->position, agent.walker->Destination()) < spacing;
        if (ahead && !onDestination)
            avoidance.addCircle(&other->position.x, spacing * 0.85f, &other->velocity.x, &other->velocity.x);
    }
    if (avoidance.getObstacleCircleCount() == 0)
        return wanted;

    Vec3 chosen;
    // The agent's own radius is passed as 0, because the spacing given to each circle already
    // covers both bodies.
    avoidance.sampleVelocityAdaptive(&member.position.x, 0, Length(wanted), &member.velocity.x, &wanted.x, &chosen.x,
                                     &AvoidanceParams);
    return chosen;
}

void Crowd::ShoveNeighbours(Member& member, float dt)
{
    for (Member* other : neighbours) {
        const Vec3 offset = Flat(other->position - member.position);
        const float overlap = Spacing(*member.agent, *other->agent) - Length(offset);
        if (overlap < ShoveSlack)
            continue;
        // Two on the very same spot part along x, in the order in which they joined.
        const Vec3 away = SqrLength(offset) > 1e-6f ? Normalized(offset) : Axis::Right * (other > &member ? 1.f : -1.f);
        // Two that give way each undo half: at 60 frames a second an overlap of 0.3 moves each by
        // 0.3 * 10 / 60 / 2 = 0.025. If only one does, it takes 0.3 * 24 / 60 = 0.12 alone. The
        // limit of 1 keeps a long frame from pushing them past contact.
        const bool bothYield = GivesWay(*member.agent) && GivesWay(*other->agent);
        const float share = bothYield ? std::min(1.f, ShoveRate * dt) / 2 : std::min(1.f, FirmShoveRate * dt);
        const Vec3 shove = away * (overlap * share);
        member.shove -= shove;
        // A restless neighbour finds this overlap in its own turn.
        if (!other->restless)
            other->shove += shove;
    }
}

void Crowd::Advance(const Member& member, float dt)
{
    NavAgent& agent = *member.agent;
    // Shoves also pile up on agents that do not give way, and are dropped here.
    const Vec3 step = agent.velocity * dt + (GivesWay(agent) ? member.shove : Vec3{});
    if (step == Vec3{})
        return;
    agent.walker->Slide(step);
    agent.CarryObject();

    // The limit is a speed of 0.1, squared. Shoves are not part of the velocity, so being pushed
    // does not turn an agent.
    if (agent.updateRotation && SqrLength(agent.velocity) > 0.01f) {
        SceneObject& object = agent.Object();
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(agent.velocity), agent.angularSpeed * dt));
    }
}

} // namespace Engine
