#pragma once

#include "engine/camera/VirtualCamera.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// How many degrees the camera looks down. It always looks along +z, so signs and labels can be tilted to face it.
inline constexpr float CameraPitch = 50;
/// With the follow distance, a portrait screen shows 10 m of street across the player, and 18 m ahead.
inline constexpr float FieldOfView = 46;
/// How far from the point that it looks at the camera that follows the player stands.
inline constexpr float FollowDistance = 21;
/// How far the shot that shows other places stands from them: a little further, to frame two fighters.
inline constexpr float FocusDistance = 23;
/// The cameras look at a fighter's chest, this high above the feet.
inline constexpr float LookHeight = 1;

/// Adds a shot that looks down at the target's chest from behind, so far away, and follows it with that lag in seconds.
VirtualCamera& AddCameraShot(SceneObject& rig, std::string name, SceneObject& target, float distance, float damping);

/// Adds the main camera with its two shots: the one that follows the player, and the one that shows other places.
void AddCameraRig(SceneObject& root, SceneObject& player);

} // namespace Vardello::Content
