/*
 * Turns asset entries into scene objects: enemy spawners, loot crates, scenery crates and a
 * respawn point. AddUnitObjects walks the lists and calls one function per entry, which first
 * checks the entry's keys. Spawners and loot crates both go through PlaceSpawner, as a loot crate
 * is a spawner that keeps a single unit on its spot. A scenery crate has no spawner; its boards,
 * obstacle and destructible component are put on the placed object directly.
 */
#include "content/units/Spawners.h"

#include "combat/units/DestructibleCrate.h"
#include "combat/units/RespawnPoint.h"
#include "combat/units/Spawner.h"
#include "combat/units/SpawnerNames.h"
#include "combat/units/UnitNames.h"
#include "content/units/CrateModel.h"
#include "content/units/UnitContent.h"
#include "content/world/Entries.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/LineRenderer.h"

namespace Vardello::Content {

namespace {

Spawner& PlaceSpawner(SceneObject& parent, const AssetNode& entry, const std::string& unitKey)
{
    const std::string key = ReadKey<SpawnerNames>(entry["key"]);
    // Checked before anything is placed, so a wrong unit key fails without leaving a half-made
    // object in the scene. Loot crates pass the same check, so their unit must be defined as an
    // enemy too.
    const auto definition = LoadUnitData()->GetByKey(unitKey);
    if (!definition || definition->type != Units::UnitTypes::Enemy)
        entry.Fail(fmt::format("'{}' is not a kind of enemy", unitKey));

    SceneObject& object = AddPlaced(parent, key, entry);
    Spawner& spawner = object.Add<Spawner>();
    spawner.spawnerKey = key;
    spawner.enemyKey = unitKey;
    // AddSpawner reads the rank from this afterwards, to choose the map icon.
    spawner.enemyDef = definition;
    spawner.resetTimerViewPoint = object.AddChild("ResetTimerViewPoint", {0, 1.5f, 0});
    entry.Read("zone", spawner.zoneKey);
    return spawner;
}

void ReadArea(const AssetNode& entry, Spawner& spawner)
{
    entry.Read("radius", spawner.radius);
    entry.Read("size", spawner.size);
    // A size makes the area a rectangle even if the entry has a radius as well.
    spawner.shape = entry.Has("size") ? SpawnerShape::Rectangle : SpawnerShape::Circle;
    // The line renderer exists only for an entry with an outline.
    if (entry.Has("outline")) {
        spawner.spawnAreaColor = entry.Get<Color>("outline");
        spawner.lineRenderer = spawner.Object().Add<LineRenderer>();
        spawner.lineRenderer->dashLength = 0.6f;
        spawner.lineRenderer->gapLength = 0.35f;
    }
}

} // namespace

SceneObject& AddSpawner(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "key", "unit", "params", "zone", "radius", "size", "maxAlive", "interval",
                     "fillOnStart", "once", "clearCooldown", "outline", "icon", "iconScale"});
    Spawner& spawner = PlaceSpawner(parent, entry, entry.Get<std::string>("unit"));
    ReadArea(entry, spawner);
    if (const auto params = entry.Find("params"))
        spawner.enemyParams = ReadSpawnParams(*params);

    entry.Read("maxAlive", spawner.maxAlive);
    entry.Read("interval", spawner.spawnInterval);
    entry.Read("fillOnStart", spawner.fillOnStart);
    entry.Read("once", spawner.stopSpawningAfterCleared);
    entry.Read("clearCooldown", spawner.clearCooldownSeconds);
    // The presence of the key picks the mode, so a cooldown of 0 still waits for a full clear.
    spawner.mode = entry.Has("clearCooldown") ? SpawnerMode::CooldownAfterFullClear : SpawnerMode::Normal;

    const bool isBoss = spawner.enemyDef->rank == Units::UnitRank::Boss;
    // An icon in the entry wins over the one chosen by rank.
    spawner.mapIconKey = entry.Get<std::string>("icon", isBoss ? "skull" : "map_item_enemy");
    entry.Read("iconScale", spawner.mapIconScale);
    return spawner.Object();
}

SceneObject& AddCrate(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "key", "zone", "params", "respawn"});
    Spawner& spawner = PlaceSpawner(parent, entry, Units::UnitNames::CRATE);
    // Set before the params are read, because it is passed on as their default: a crate whose
    // params only name gold keeps its 20 hp.
    spawner.enemyParams.hpMax = 20;
    if (const auto params = entry.Find("params"))
        spawner.enemyParams = ReadSpawnParams(*params, spawner.enemyParams);

    // No area is read for a crate. A radius of 0 keeps it on its spot, and with one alive at most,
    // the interval serves as its respawn time, 120 unless the entry says otherwise.
    spawner.radius = 0;
    spawner.maxAlive = 1;
    spawner.spawnInterval = entry.Get("respawn", 120.f);
    spawner.mapIconKey = "unit_crate";
    spawner.mapIconScale = 0.6f;
    return spawner.Object();
}

SceneObject& AddSceneryCrate(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw", "hp"});
    SceneObject& object = AddPlaced(parent, "SceneryCrate", entry);
    AddCratePieces(object, CrateLook::Scenery);
    // The crate stands on the object's origin, so the obstacle, a cube of 1.1, is raised by half
    // of that to enclose it.
    object.Add<NavObstacle>(Vec3(CrateSize), Axis::Up * (CrateSize / 2));

    DestructibleCrate& crate = object.Add<DestructibleCrate>();
    // The entry's hp goes straight to the component, as no spawner is there to pass params on.
    entry.Read("hp", crate.maxHp);
    // Enough to throw its light boards a few metres.
    crate.explosionForce = 3;
    return object;
}

SceneObject& AddRespawnPoint(SceneObject& parent, const AssetNode& entry)
{
    entry.AllowOnly({"position", "yaw"});
    return AddPlaced(parent, "RespawnPoint", entry).Add<RespawnPoint>().Object();
}

void AddUnitObjects(SceneObject& parent, const AssetNode& lists)
{
    for (const AssetNode& entry : lists.Items("spawners"))
        AddSpawner(parent, entry);
    for (const AssetNode& entry : lists.Items("crates"))
        AddCrate(parent, entry);
    for (const AssetNode& entry : lists.Items("sceneryCrates"))
        AddSceneryCrate(parent, entry);
    // A single entry rather than a list, and it may be left out.
    if (const auto entry = lists.Find("respawnPoint"))
        AddRespawnPoint(parent, *entry);
}

} // namespace Vardello::Content
