/*
 * Turns the town plan into a level that can be played. The constructor loads the plan, lays it out
 * on the grid, checks the objects, dresses plan and grid, and then looks for nooks in the dressed
 * result. Build only reads that state: it adds meshes for what is seen, separate boxes for what
 * stops a unit, and then each district's objects. Meshes and colliders come from the same plan,
 * grid and nooks, which keeps the two in step.
 */
#include "content/town/Town.h"

#include "content/economy/BuildingContent.h"
#include "content/town/Architecture.h"
#include "content/town/Ground.h"
#include "content/town/Nooks.h"
#include "content/town/Props.h"
#include "content/town/TownChecks.h"
#include "content/town/TownDressing.h"
#include "content/units/Spawners.h"
#include "content/world/WorldObjects.h"
#include "engine/physics/Collider.h"
#include "engine/render/StaticBatch.h"

namespace Vardello::Content {

namespace {

constexpr float WallHeight = 4;
/// Taller than the shrubs that fill a nook, enough to stop a fighter.
constexpr float NookHeight = 1.5f;

void AddSolid(SceneObject& object, Vec3 size, Vec3 center)
{
    object.Add<BoxCollider>(size, center).isStatic = true;
}

std::shared_ptr<Mesh> BuildDistrictMesh(const District& district, const TownGrid& grid)
{
    MeshBuilder mesh;
    // One stream serves the buildings and then the props, so an extra draw early on changes the
    // look of what follows, but only within this district: each district's mesh starts a stream of
    // its own.
    RandomStream random;
    AddGroundMarkings(mesh, district, grid);
    AddFences(mesh, district, grid);
    for (const BuildingPlan& building : district.buildings)
        AddBuildingMesh(mesh, building, district.palette, random);
    for (const PropPlacement& prop : district.props) {
        mesh.Push(OnGround(prop.position), Euler(0, prop.yaw, 0));
        // The result needs no null check, because kinds placed by hand and kinds picked from a
        // palette have both passed ReadPropKind.
        FindProp(prop.kind)->draw({mesh, district.palette, random});
        // Resets glow and faceting, so that a prop's draw function may leave them set without
        // changing the next prop.
        mesh.Glow(0).Faceted(false).Pop();
    }
    return mesh.Build();
}

/// Low shrubs that fill the nooks, so that what stops the hero there is seen.
std::shared_ptr<Mesh> BuildNookMesh(const std::vector<Rect>& nooks, const TownGrid& grid)
{
    constexpr float ShrubHeight = 0.6f;
    MeshBuilder mesh;
    for (const Rect& nook : nooks) {
        const Color foliage = grid.At(nook.Center()).district->palette.foliage;
        mesh.Paint(foliage.Shaded(0.55f), foliage.Shaded(0.9f));
        mesh.Block(OnGround(nook.Center()), OnGround(nook.Size(), ShrubHeight), Vec2(0.9f));
    }
    return mesh.Build();
}

void AddScenery(SceneObject& scenery, const TownPlan& plan, const TownGrid& grid, const std::vector<Rect>& nooks)
{
    scenery.Add<StaticBatch>();
    scenery.AddChild("Shrubs").Add<MeshRenderer>(BuildNookMesh(nooks, grid));
    // Ground last: what stands on it has then already hidden much of it.
    for (const District& district : plan.districts)
        scenery.AddChild(district.name + " scenery").Add<MeshRenderer>(BuildDistrictMesh(district, grid));
    scenery.AddChild("Ground").Add<MeshRenderer>(BuildGroundMesh(plan, grid));
}

void AddColliders(SceneObject& level, const TownPlan& plan, const TownGrid& grid, const std::vector<Rect>& nooks)
{
    const Vec2 size(plan.size);
    // One metre thick and centred at -0.5, so its top lies at height 0, where walls and props
    // begin.
    AddSolid(level.AddChild("Floor"), OnGround(size, 1), OnGround(size / 2.f, -0.5f));

    SceneObject& walls = level.AddChild("Walls");
    for (const Rect& obstacle : grid.Obstacles())
        AddSolid(walls, OnGround(obstacle.Size(), WallHeight), OnGround(obstacle.Center(), WallHeight / 2));

    SceneObject& props = level.AddChild("Props");
    for (const District& district : plan.districts)
        for (const PropPlacement& placement : district.props) {
            const Prop& prop = *FindProp(placement.kind);
            if (!BlocksWalking(placement, grid))
                continue;
            // Each prop gets an object of its own because its box must turn with its yaw. The
            // walls and nooks lie along the axes and can share one object.
            SceneObject& object = props.AddChild(placement.kind, OnGround(placement.position));
            object.SetLocalRotation(Euler(0, placement.yaw, 0));
            AddSolid(object, OnGround(prop.footprint, prop.height), {0, prop.height / 2, 0});
        }

    // Kept apart from the props, which are each a thing that the player sees.
    SceneObject& fillings = level.AddChild("Nooks");
    for (const Rect& nook : nooks)
        AddSolid(fillings, OnGround(nook.Size(), NookHeight), OnGround(nook.Center(), NookHeight / 2));
}

void AddObjects(SceneObject& parent, const AssetNode& lists)
{
    // A new kind of list needs its name here as well as a reader below.
    lists.AllowOnly({"respawnPoint", "spawners", "crates", "sceneryCrates", "stations", "buildings", "npcs", "mapZones",
                     "locationZones", "gates", "doors", "portals", "holdZones", "survivalZones", "activators",
                     "focusPoints", "campfires", "lamps", "mapIcons"});
    AddUnitObjects(parent, lists);
    for (const AssetNode& station : lists.Items("stations"))
        AddStation(parent, station);
    for (const AssetNode& building : lists.Items("buildings"))
        AddBuilding(parent, building);
    AddWorldObjects(parent, lists);
}

} // namespace

const Town& Town::Get()
{
    return Global<Town>();
}

// The grid keeps pointers into the plan, so plan must stay declared before grid. FindNooks has to
// follow DressTown, which still adds props and buildings.
Town::Town() : plan(LoadTownPlan()), grid(plan)
{
    CheckTownObjects(plan.districts);
    DressTown(plan, grid);
    nooks = FindNooks(plan, grid);
}

void Town::Build(SceneObject& level) const
{
    AddScenery(level.AddChild("Scenery"), plan, grid, nooks);
    AddColliders(level, plan, grid, nooks);
    // The child's name is more than a label: a spawner without a zone takes the one that its
    // district's name gives, which CheckDistrictZone relies on.
    for (const District& district : plan.districts)
        AddObjects(level.AddChild(district.name), district.objects);
}

} // namespace Vardello::Content
