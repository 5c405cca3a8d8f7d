#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"

// Builds the objects of the world from entries of a level file, each under a parent that is still inactive.
// A mistake in an entry throws an AssetError.
//
// Every entry has "position": [x, y, z] in its parent's space, and may have "yaw" in degrees (0 faces +z).
// Keys in brackets are optional, with their defaults.
namespace Vardello::Content {

/// "key" (an NPC of assets/quests, or anyone who never talks), ["look": the key; "none" for no body], ["radius": 2.4],
/// ["autoTalk": false], ["hideOnQuestStart": quest key].
SceneObject& AddNpc(SceneObject& parent, const AssetNode& entry);

/// "key", ["openByDefault": false], ["boss": spawner key], ["color": the barriers' "#RRGGBB"], ["barriers": a list of
/// {"position", "yaw", "width", ["hint": a text key]}, placed in the parent's space too]. A barrier is "width" along
/// its own x axis; while the zone is closed it blocks the navigation mesh and shows the lock hint. The opening show
/// looks at the first one. The zone's own position is where the minimap draws its gate.
SceneObject& AddMapZone(SceneObject& parent, const AssetNode& entry);

/// "key" (also the text key of its name), ["defense": {"multiplier", "hands", "legs", "spin", "jump"}].
SceneObject& AddLocationZone(SceneObject& parent, const AssetNode& entry);

/// An invisible line across a street: "location", ["mapZone"], "width", ["depth": 1.5]. A border has two, one on each
/// side, naming the location on that side.
SceneObject& AddLocationGate(SceneObject& parent, const AssetNode& entry);

/// "saveId", ["currency": "KEY_TEST"], ["cost": 1], ["width": 3: the gap that it closes, posts included].
SceneObject& AddKeyDoor(SceneObject& parent, const AssetNode& entry);

/// "saveId", "bosses": [spawner keys, one lamp each]. About 6 m wide and 2 m deep; its front is towards -z.
SceneObject& AddPortal(SceneObject& parent, const AssetNode& entry);

/// Neither has a "yaw". Both: "key", "radius" or "size": [x, z], ["spawnBuffer": 1],
/// "waves": a list of {["interval": 0], "enemies": a list of {"unit", ["count": 1], ["params": as a spawner's]}}.
/// A hold zone also: "nodes": a list of {"position" (from its centre), ["unit"], ["weight": 1], ["when": "AtGameStart",
/// "AtQuestStart" with "quest", or "AtActivatorStart"]}. A survival zone also: ["holdPlayer": false].
SceneObject& AddHoldZone(SceneObject& parent, const AssetNode& entry);
SceneObject& AddSurvivalZone(SceneObject& parent, const AssetNode& entry);

/// The gong that starts a timed step: "key", ["step": shown only during that step] or ["quest": only during that
/// quest], ["autoStart": false], ["resetProgress": true].
SceneObject& AddActivator(SceneObject& parent, const AssetNode& entry);

/// "key", ["lookAt": [x, y, z]: the camera stands at the position and looks there, in place of looking at it].
SceneObject& AddFocusPoint(SceneObject& parent, const AssetNode& entry);

/// ["radius": 3.05].
SceneObject& AddCampfire(SceneObject& parent, const AssetNode& entry);

/// A street lamp: ["color"], ["on": true], ["light": false: also lights its surroundings; a view has few to spare].
SceneObject& AddLamp(SceneObject& parent, const AssetNode& entry);

/// "icon", ["scale": 1], ["priority": "Background", "Zone", "Building" (the default) or "QuestTarget"],
/// ["ignoreFog": false].
SceneObject& AddMapIcon(SceneObject& parent, const AssetNode& entry);

/// Builds the entries of whichever of these lists the node has: "npcs", "mapZones", "locationZones", "gates", "doors",
/// "portals", "holdZones", "survivalZones", "activators", "focusPoints", "campfires", "lamps", "mapIcons".
/// Other members are left to the caller.
void AddWorldObjects(SceneObject& parent, const AssetNode& lists);

} // namespace Vardello::Content
