#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Vardello::Content {

/// The layer of the breakable props' colliders, which the props' system looks on.
int LegacyPropsLayer();
/// The layers of the breakable props and of their pieces, which no strike looks on: a blow that touched a crate first
/// would go to the crate and miss the fighter behind it.
LayerMask LegacyBreakableLayers();

/// The props of the older game's world that a strike blows apart and a walker knocks about, from the "breakables" of
/// legacy/scene.json: each a "kind" ("crate", "crates", "boxes" or "barrels"), at a "position" on the ground and a
/// "yaw". They block nobody's way: their pieces lie where they fall. Throws Engine::AssetError for an unknown kind.
void AddLegacyBreakables(SceneObject& level, const std::vector<Engine::AssetNode>& breakables);

} // namespace Vardello::Content
