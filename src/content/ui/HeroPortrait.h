#pragma once

#include "engine/render/Texture.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The player's fighter on a podium, against a clear ground, while the PlayerPreviewController is active.
std::shared_ptr<Texture> HeroPortraitTexture();
/// Adds that controller, with its set far below the world.
void AddHeroPortrait(SceneObject& scene);

} // namespace Vardello::Content
