#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"

// Gym stations and buildings, each built from one entry of a level. Every one stands on the ground at "position", faces
// its own +z (turned by "yaw", in degrees), blocks walking over its footprint, and is used from the front.
namespace Vardello::Content {

/// {"key": "PunchingBag", "position": [x, y, z], "yaw": 0, "zone": "zone1"}; "yaw" and "zone" are optional.
/// Keys: PunchingBag, Treadmill, PullUpBar, BenchPress; at most one of each in a level. The equipment stands on a mat
/// of 3 x 3 m, and its trigger and ring reach 2.4 m from the centre. The screen's preview camera looks at it from 4 m
/// in front, so keep that side free of tall scenery.
SceneObject& AddStation(SceneObject& parent, const AssetNode& entry);

/// {"kind": "Bed", "position": [x, y, z], "yaw": 0}; "yaw" is optional. The trigger reaches 1.2 m past the footprint.
/// Kinds and footprints (x by z): Bed 1.4 x 2.4, VendingMachine 1.3 x 1, EnergyExchanger 1.8 x 1.4, GoldMine 4 x 3.4,
/// House 5 x 4.4. The mine and the house sell levels that a restart forgets, so they belong in the workshop only.
SceneObject& AddBuilding(SceneObject& parent, const AssetNode& entry);

} // namespace Vardello::Content
