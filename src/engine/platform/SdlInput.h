#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace Engine {

/// Hands a mouse, touch, key or gamepad event to Inputs, and ignores any other. The window's size is in the units that
/// the mouse reports, which on a dense display are not pixels.
void PushSdlInput(const SDL_Event& event, Vec2i windowSize);

} // namespace Engine
