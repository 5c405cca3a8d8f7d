#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

/// Adds the quads that draw the box in the rectangle, its shadow, lip, face and gloss, as one stack.
void AddBox(UiMesh& mesh, const Box& box, const Rect& rect);

} // namespace Engine
