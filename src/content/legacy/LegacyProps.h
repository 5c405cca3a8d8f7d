#pragma once

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Vardello::Content {

/// The street furniture of the older game's world, from the "props" of legacy/scene.json: each a prop of the town's
/// catalogue by its "kind", at a "position" on the ground and a "yaw", drawn in the home district's palette, and solid
/// where the catalogue gives it a footprint. Throws Engine::AssetError for an unknown kind.
void AddLegacyProps(SceneObject& level, const std::vector<Engine::AssetNode>& props);

/// The layer of what hides one fighter from another: the solid props and the yard's buildings. An enemy who loses
/// sight of the player behind one walks to where he last saw him.
int LegacySightBlockingLayer();

/// Makes the solid thing of that footprint, standing on the ground of the object, hide the fighters behind it. The
/// blocker reaches a little below the ground, so that the sight lines drawn along the ground at the fighters' feet meet
/// it.
void AddLegacySightBlocker(SceneObject& solid, Vec2 footprint);

} // namespace Vardello::Content
