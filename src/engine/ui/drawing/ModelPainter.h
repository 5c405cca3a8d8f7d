#pragma once

#include "engine/text/Bitmap.h"

namespace Engine {

class Mesh;

/// Paints a mesh, framed as IconModels describes, as a square of so many pixels. It is lit from the upper left, inked
/// where one part stands before another, and not smoothed. It needs no GL context.
Picture PaintModel(const Mesh& mesh, int side);

} // namespace Engine
