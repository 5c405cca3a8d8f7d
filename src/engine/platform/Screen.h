#pragma once

#include "engine/core/Geometry.h"

/// The surface that the game is laid out on, in pixels from its lower left corner. A headless run has one too.
namespace Engine::Screen {

Vec2i Size();
/// Width over height.
float Aspect();
/// The part clear of notches and system bars: all of it unless set otherwise.
Rect SafeArea();
/// Pixels per inch, or 0 when unknown.
float Dpi();
/// The display's frames a second, or 0 when unknown.
float RefreshRate();

/// For the window and for tests. A new size resets the safe area.
void SetSize(Vec2i size);
void SetSafeArea(Rect area);
void SetDisplay(float dpi, float refreshRate);

} // namespace Engine::Screen
