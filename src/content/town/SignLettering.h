#pragma once

#include "engine/render/MeshBuilder.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Whether the text is all capital letters and spaces.
bool CanLetter(std::string_view text);
/// Adds block letters in the builder's paint, facing -z, as large as fits a box around the centre.
void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 center, Vec2 box);

} // namespace Vardello::Content
