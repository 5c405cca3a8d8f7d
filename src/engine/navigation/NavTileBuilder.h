#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"

#include <memory>
#include <vector>

namespace Engine {

/// What the navigation mesh is made from. Every solid counts as the box around it.
struct NavGeometry {
    NavMeshSettings settings;
    std::vector<Solid> floors;
    std::vector<Solid> walls;
};

/// One tile in Detour's format; empty where there is nothing to walk on.
struct NavTileData {
    struct Free {
        void operator()(unsigned char* data) const;
    };

    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
};

/// Cuts the level into square tiles and builds each with Recast, so that an obstacle costs only the tiles that it
/// touches.
class NavTileBuilder {
public:
    /// The geometry has at least one floor.
    explicit NavTileBuilder(NavGeometry geometry);

    Vec3 Origin() const { return extent.Min(); }
    float TileSize() const;
    int TileCount() const { return tiles.x * tiles.y; }
    Vec2i TileCoordinates(int tile) const { return {tile % tiles.x, tile / tiles.x}; }
    /// The tiles whose shape the solid can change.
    std::vector<int> TilesNear(const Solid& solid) const;

    /// Safe to call from several threads at once.
    NavTileData Build(int tile, const std::vector<Solid>& obstacles) const;

private:
    int RadiusInCells() const;
    /// Cells around a tile that are built with it, so that its edges match its neighbours'.
    int Border() const { return RadiusInCells() + 3; }
    /// With the border.
    Bounds TileBounds(int tile) const;

    NavGeometry geometry;
    Bounds extent;
    Vec2i tiles;
};

} // namespace Engine
