#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

// The town as assets/level describes it. Places on the ground are Vec2 of (x, z), in whole metres for rectangles.
namespace Vardello::Content {

enum class Surface { Lawn, Road, Paving, Cobble, Planks, Concrete, Dirt, Court, Metal, Water };
enum class RoofKind { Flat, Gabled, Pagoda, Sawtooth };
/// What a building shows the street.
enum class FrontKind { House, Shop, Hall };
enum class FenceKind { Hedge, Barrier, StoneWall, NeonRail };

/// What gives a district its look.
struct Palette {
    Color road, sidewalk, paving, lawn, foliage, trim, accent, window;
    std::vector<Color> walls, roofs, awnings;
    /// What the buildings that line the streets choose from; an empty sign makes a house.
    std::vector<RoofKind> roofKinds;
    std::vector<std::string> signs;
    Vec2 buildingHeights;
    FenceKind fence = FenceKind::Hedge;
    /// The props scattered along the walls, and over the land where nobody walks.
    std::vector<std::string> streetProps, gardenProps;
};

/// A street, square or pond. All but water can be walked on; a later area covers an earlier one.
struct Area {
    std::string name;
    Rect rect;
    Surface surface = Surface::Paving;
    std::optional<Color> color;
};

struct BuildingPlan {
    Rect rect;
    float height = 6;
    /// The way that its front looks: south, east or west.
    Vec2i facing{0, -1};
    Color wall, roof, awning;
    RoofKind roofKind = RoofKind::Flat;
    FrontKind front = FrontKind::House;
    std::string sign;
};

struct PropPlacement {
    std::string kind;
    Vec2 position;
    float yaw = 0;
};

/// One of the town's zones.
struct District {
    /// Also the name of the scene object that holds its spawners.
    std::string name;
    Rect rect;
    Palette palette;
    std::vector<Area> areas;
    std::vector<BuildingPlan> buildings;
    std::vector<PropPlacement> props;
    /// Its spawners, NPCs, stations, lamps and the like.
    AssetNode objects;
};

struct TownPlan {
    /// The town is a square from the origin to this many metres along x and z.
    int size = 0;
    Vec3 playerStart;
    std::vector<District> districts;
};

/// Loads and checks assets/level; throws AssetError.
TownPlan LoadTownPlan();

/// The point in the world above a place on the ground.
inline Vec3 OnGround(Vec2 place, float height = 0)
{
    return {place.x, height, place.y};
}

} // namespace Vardello::Content
