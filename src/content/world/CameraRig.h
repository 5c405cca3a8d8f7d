#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// How many degrees the camera looks down. It always looks along +z, so signs and labels can be tilted to face it.
inline constexpr float CameraPitch = 50;

/// Adds the main camera with its two shots: the one that follows the player, and the one that shows other places.
void AddCameraRig(SceneObject& root, SceneObject& player);

} // namespace Vardello::Content
