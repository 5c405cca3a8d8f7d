#pragma once

// Private to the navigation folder: this header brings in Detour.
#include "engine/navigation/NavWorld.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <array>
#include <span>
#include <utility>

namespace Engine {

/// An agent's place on the mesh and its path from there, kept true as it moves and as the mesh changes.
class NavWalker {
public:
    NavWalker();

    /// Catches up with changes of the mesh, and with an object that something else has put at the position.
    /// Returns whether it is on the mesh; the other members need that.
    bool Sync(Vec3 objectPosition);
    /// Starts afresh at the nearest point, without a path.
    bool Place(Vec3 position);
    void Slide(Vec3 delta);
    /// Where Slide would end, without going there.
    Vec3 SlideEnd(Vec3 delta) const;
    Vec3 Position() const;
    /// Tells it where its object now is, so that Sync does not take that for a move by something else.
    void NoteObjectPosition(Vec3 position) { lastObjectPosition = position; }
    /// Whether it has moved since the last call.
    bool TakeMoved() { return std::exchange(moved, false); }

    bool HeadFor(Vec3 target);
    void ResetPath();
    bool HasPath() const { return status != NavPathStatus::Invalid; }
    NavPathStatus Status() const { return status; }
    Vec3 Destination() const { return destination; }
    Vec3 NextCorner();
    float RemainingDistance();

private:
    /// The polygons that one slide keeps track of. The corridor's own move keeps sixteen: past them, as when a swing
    /// carries a fighter down a street in one frame, its position would lie beyond its first polygon, and every later
    /// move would search from the wrong one and go nowhere, or jump back.
    static constexpr int MaxCrossed = 256;
    /// A walk along the surface from where it stands, found but not taken.
    struct SurfaceWalk {
        dtStatus status = 0;
        Vec3 reached;
        std::array<dtPolyRef, MaxCrossed> crossed{};
        int count = 0;
    };
    SurfaceWalk WalkSurface(Vec3 delta) const;
    bool Land(Vec3 position, float reach);
    /// Stands where a walk ended that crossed these polygons, from its own to the one that it ended in.
    void Enter(std::span<const dtPolyRef> crossed, Vec3 reached);
    bool Plan();
    bool NudgeGoal(Vec3 target);
    void MeasurePath();

    NavWorld& world;
    dtPathCorridor corridor;
    bool onMesh = false;
    bool moved = false;
    int meshRevision = -1;
    Vec3 lastObjectPosition;

    NavPathStatus status = NavPathStatus::Invalid;
    Vec3 destination;
    Vec3 plannedDestination;
    double planTime = 0;
    bool measured = false;
    Vec3 nextCorner;
    float remainingDistance = 0;
};

} // namespace Engine
