#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// How many degrees the camera looks down. It always looks along +z, so signs and labels can be tilted to face it.
inline constexpr float CameraPitch = 50;
/// With the follow distance, a portrait screen shows 10 m of street across the player, and 18 m ahead.
inline constexpr float FieldOfView = 46;
/// How far from the point that it looks at the camera that follows the player stands.
inline constexpr float FollowDistance = 21;
/// The cameras look at a fighter's chest, this high above the feet.
inline constexpr float LookHeight = 1;

/// Adds the main camera with its two shots: the one that follows the player, and the one that shows other places.
void AddCameraRig(SceneObject& root, SceneObject& player);

} // namespace Vardello::Content
