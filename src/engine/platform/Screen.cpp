/*
 * Holds the screen's size, safe area and display figures in one Global, so they return to their
 * defaults when a run ends.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Global.h"

namespace Engine::Screen {

namespace {

struct State {
    Vec2i size{540, 960};
    std::optional<Rect> safeArea;
    float dpi = 0;
    float refreshRate = 0;
};

} // namespace

Vec2i Size()
{
    return Global<State>().size;
}

float Aspect()
{
    const Vec2 size = Size();
    return size.x / size.y;
}

Rect SafeArea()
{
    // Worked out on demand while unset, so the full area follows the current size.
    return Global<State>().safeArea.value_or(Rect::FromMinMax({}, Size()));
}

float Dpi()
{
    return Global<State>().dpi;
}

float RefreshRate()
{
    return Global<State>().refreshRate;
}

void SetSize(Vec2i size)
{
    // At least 1 x 1, so that Aspect cannot divide by zero.
    Global<State>().size = glm::max(size, Vec2i(1));
    Global<State>().safeArea.reset();
}

void SetSafeArea(Rect area)
{
    Global<State>().safeArea = area;
}

void SetDisplay(float dpi, float refreshRate)
{
    Global<State>().dpi = dpi;
    Global<State>().refreshRate = refreshRate;
}

} // namespace Engine::Screen
