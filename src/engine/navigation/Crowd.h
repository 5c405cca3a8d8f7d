#pragma once

// Private to the navigation folder: this header brings in Detour.
#include "engine/navigation/NavAgent.h"

#include <recastnavigation/DetourObstacleAvoidance.h>
#include <recastnavigation/DetourProximityGrid.h>

#include <optional>
#include <vector>

namespace Engine {

/// Walks every agent, once a frame. It is put together from DetourCrowd's parts, so that paths are found at once and
/// an agent that stands still costs next to nothing.
class Crowd {
public:
    Crowd();

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);

private:
    /// An agent on the mesh, for the length of one update.
    struct Member {
        NavAgent* agent;
        Vec3 position;
        Vec3 velocity;
        /// Whether it walks or has just moved; two that do neither cannot have come to overlap.
        bool restless;
        Vec3 shove;
    };

    void Update();
    void Muster();
    void FindNeighbours(const Member& member);
    static Vec3 WantedVelocity(NavAgent& agent, float dt);
    Vec3 SteerRoundNeighbours(const Member& member, Vec3 wanted);
    void ShoveNeighbours(Member& member, float dt);
    static void Advance(const Member& member, float dt);

    /// Each removes itself when it is switched off.
    std::vector<NavAgent*> agents;
    std::vector<Member> members;
    /// Nearest first.
    std::vector<Member*> neighbours;
    std::optional<dtProximityGrid> grid;
    std::size_t gridCapacity = 0;
    dtObstacleAvoidanceQuery avoidance;
};

} // namespace Engine
