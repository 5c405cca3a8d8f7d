#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "foundation/Prelude.h"

/// The intro's page of three panels, photographed from a set that stands far below the world.
namespace Vardello::Content::IntroComicArt {

inline constexpr int PanelCount = 3;

/// Registered as the resource "intro". It holds the page from the first frame drawn while the set is active.
std::shared_ptr<Texture> Page();
/// Where a panel lies on the page, counted from the top.
Rect PanelUv(int panel);
/// Adds the set, inactive.
SceneObject& AddSet(SceneObject& scene);

} // namespace Vardello::Content::IntroComicArt
