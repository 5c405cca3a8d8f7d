#include "prototype/AnimEase.h"

#include <algorithm>
#include <cmath>

namespace Vardello::Prototype::AnimEase {

namespace {

constexpr float Pi = 3.1415927f;

float Clamp01(float x)
{
    return std::clamp(x, 0.f, 1.f);
}

} // namespace

float Linear(float x)
{
    return x;
}

float QuadIn(float x)
{
    return x * x;
}

float QuadOut(float x)
{
    x = Clamp01(x);
    return 1 - (1 - x) * (1 - x);
}

float QuadInOut(float x)
{
    x = Clamp01(x);
    if (x < 0.5f)
        return 2 * x * x;
    const float rest = 2 - 2 * x;
    return 1 - rest * rest / 2;
}

float CubicIn(float x)
{
    return x * x * x;
}

float CubicOut(float x)
{
    x = Clamp01(x);
    const float rest = 1 - x;
    return 1 - rest * rest * rest;
}

float CubicInOut(float x)
{
    x = Clamp01(x);
    if (x < 0.5f)
        return 4 * x * x * x;
    const float rest = 2 - 2 * x;
    return 1 - rest * rest * rest / 2;
}

float ExpoIn(float x)
{
    return x <= 0 ? 0 : std::pow(2.f, 10 * (x - 1));
}

float ExpoOut(float x)
{
    return x >= 1 ? 1 : 1 - std::pow(2.f, -10 * x);
}

float ExpoInOut(float x)
{
    if (x <= 0 || x >= 1)
        return Clamp01(x);
    if (x < 0.5f)
        return std::pow(2.f, 20 * x - 10) / 2;
    return (2 - std::pow(2.f, 10 - 20 * x)) / 2;
}

float SineIn(float x)
{
    return 1 - std::cos(x * Pi / 2);
}

float SineOut(float x)
{
    return std::sin(x * Pi / 2);
}

float SineInOut(float x)
{
    return -(std::cos(Pi * x) - 1) / 2;
}

} // namespace Vardello::Prototype::AnimEase
