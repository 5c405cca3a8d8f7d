#pragma once

#include "engine/text/Bitmap.h"

namespace Engine {

/// Paints an entry of the icon tables as a square of so many pixels.
Picture PaintIcon(int index, int side);

} // namespace Engine
