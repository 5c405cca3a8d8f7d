#pragma once

#include "content/scenes/WorkshopScene.h"

namespace Vardello::Content {

/// Two fighters of the older generation sparring on a loop: a jab and a cross, a charged blast with its ground
/// telegraph, a parry against a raised guard, and their weapon trails.
void AddMeleeSparring(SceneObject& scene, Vec3 position, std::vector<Exhibit>& exhibits);

} // namespace Vardello::Content
