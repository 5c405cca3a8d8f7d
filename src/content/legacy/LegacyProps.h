#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Vardello::Content {

/// The street furniture of the older game's world, from the "props" of legacy/scene.json: each a prop of the town's
/// catalogue by its "kind", at a "position" on the ground and a "yaw", drawn in the home district's palette, and solid
/// where the catalogue gives it a footprint. Throws Engine::AssetError for an unknown kind.
void AddLegacyProps(SceneObject& level, const std::vector<Engine::AssetNode>& props);

} // namespace Vardello::Content
