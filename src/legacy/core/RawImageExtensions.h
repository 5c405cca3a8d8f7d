#pragma once

#include "engine/core/Geometry.h"
#include "foundation/text/IconUtils.h"

namespace Content::Scripts::Utils::RawImageExtensions {

/// Shows the icon of the key on the image, as the live screens do; an unknown key is logged and clears it.
using Vardello::RawImageExtensions::ApplyIconByKey;

/// A glyph's rectangle in pixels as fractions of its sheet, for an image's texture coordinates.
// ApplyIconByKey has no use for it: an icon here is an entry of the icon tables, which the engine paints into its own
// atlas and places there itself, so no view of ours holds a sheet and a glyph rectangle to convert.
inline Engine::Rect GetUvRect(const glm::ivec4& glyph, Engine::Vec2i sheetSize)
{
    const auto width = static_cast<float>(sheetSize.x);
    const auto height = static_cast<float>(sheetSize.y);
    return {static_cast<float>(glyph.x) / width, static_cast<float>(glyph.y) / height,
            static_cast<float>(glyph.z) / width, static_cast<float>(glyph.w) / height};
}

} // namespace Content::Scripts::Utils::RawImageExtensions
