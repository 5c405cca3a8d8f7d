#pragma once

#include "combat/units/EnemySpawnParams.h"
#include "engine/core/Assets.h"
#include "foundation/Prelude.h"

// Builds spawners, crates and the respawn point from entries of a level file, each under a parent that is still
// inactive. A mistake in an entry throws an AssetError.
//
// Every entry has "position": [x, y, z] in its parent's space, and may have "yaw" in degrees (0 faces +z).
// Keys in brackets are optional, with their defaults.
namespace Vardello::Content {

/// ["hp": 50], ["damage": 5: of a whole combo], ["cooldown": 1.2], ["moveSpeed": 2], ["runSpeed": 6],
/// ["detectRadius": 8], ["attackRadius": 1.8; it counts as at least 3], ["patrolInterval": 3], ["leash": 10],
/// ["target": a unit key to attack from any distance], ["defense": see ReadDefense], and the drops:
/// ["energy": [1, 3] or false], ["gold": [5, 50] or false], ["gems": {"chance", "amount": [min, max]}],
/// ["shards": {"combo", ["amount": 1], ["chance": 100]}], ["stats": {"chance", ["amount": 1], ["types": ["Hands"]]}],
/// ["firstKill": {"combo", ["equipSlot": also unlocks it and puts it in that slot]}]. Chances are in percent.
/// What the entry leaves out stays as in the given settings.
EnemySpawnParams ReadSpawnParams(const AssetNode& params, EnemySpawnParams settings = {});
/// ["multiplier": 1], and the shares absorbed: ["hands": 0], ["legs": 0], ["spin": 0], ["jump": 0].
Units::EnemyDefense ReadDefense(const AssetNode& defense);

/// "key" (one of SpawnerNames), "unit" (one of UnitNames), ["params": see ReadSpawnParams], ["zone": the map zone that
/// must be open; a parent named "Zone1" to "Zone4" gives it too], ["radius": 2] or ["size": [x, z]], ["maxAlive": 5],
/// ["interval": 3], ["fillOnStart": false], ["once": false: never again after it is cleared], ["clearCooldown": seconds
/// until a cleared group returns at once; give it a longer "interval", or losses are replaced first], ["outline":
/// "#RRGGBB[AA]" draws the area], ["icon": "map_item_enemy", or "skull" for a boss], ["iconScale": 1].
/// Its position must lie on the navigation mesh, and its enemies wander only in an area more than 3 m across.
SceneObject& AddSpawner(SceneObject& parent, const AssetNode& entry);
/// One loot crate that comes back after it is broken: "key" (one of the crate keys of SpawnerNames), ["zone"],
/// ["params": as above; by default 20 hit points, energy and gold], ["respawn": 120 seconds].
SceneObject& AddCrate(SceneObject& parent, const AssetNode& entry);
/// A crate of the scenery that breaks under the player's strikes and drops nothing: ["hp": 80].
SceneObject& AddSceneryCrate(SceneObject& parent, const AssetNode& entry);
/// Where the player reappears, facing its yaw; a level has one.
SceneObject& AddRespawnPoint(SceneObject& parent, const AssetNode& entry);

/// Builds whichever of these the node has: the lists "spawners", "crates" and "sceneryCrates", and "respawnPoint".
/// Other members are left to the caller.
void AddUnitObjects(SceneObject& parent, const AssetNode& lists);

} // namespace Vardello::Content
