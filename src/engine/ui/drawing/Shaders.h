#pragma once

#include "engine/render/Gl.h"

#include <string_view>

/// The programs that draw the batcher's vertices. All put out premultiplied alpha.
namespace Engine::UiShaders {

/// Vertex colours alone.
Gl::Program Plain();
/// Boxes, glyphs and pictures, optionally inside a rounded mask.
Gl::Program General(bool roundMask);
/// Wraps a material's source.
Gl::Program Material(std::string_view source);

} // namespace Engine::UiShaders
