#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

namespace Engine {
class Texture;
}

#include <memory>

namespace Vardello::Content {

/// The location's area of legacy/scene.json, [x, z, width, depth] in metres: the ground that can be walked on.
Rect LegacyLocationArea();

/// The older game's world from above, north up, covering the location's area of legacy/scene.json: the ground, the
/// yard's buildings under their roofs, and every solid prop as a dark patch. Row 0 is the location's south edge.
std::shared_ptr<Texture> DrawLegacyMap();

} // namespace Vardello::Content
