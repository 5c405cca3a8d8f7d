/*
 * Computes the simple curves directly and passes the rest to the tween engine's evaluator, so
 * those stay identical to the curves that tweens use.
 */
#include "prototype/AnimEase.h"

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <cmath>

namespace Vardello::Prototype::AnimEase {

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
    return Engine::Evaluate(Engine::Ease::OutQuad, x);
}

float QuadInOut(float x)
{
    return Engine::Evaluate(Engine::Ease::InOutQuad, x);
}

float CubicIn(float x)
{
    return x * x * x;
}

float CubicOut(float x)
{
    return Engine::Evaluate(Engine::Ease::OutCubic, x);
}

float CubicInOut(float x)
{
    return Engine::Evaluate(Engine::Ease::InOutCubic, x);
}

float ExpoIn(float x)
{
    // The bare power would give 2^-10, about 0.001, at 0, and the curve would start with a small
    // jump.
    return x <= 0 ? 0 : std::pow(2.f, 10 * (x - 1));
}

float ExpoOut(float x)
{
    // Mirrors ExpoIn: without the guard the curve would stop at about 0.999.
    return x >= 1 ? 1 : 1 - std::pow(2.f, -10 * x);
}

float ExpoInOut(float x)
{
    return Engine::Evaluate(Engine::Ease::InOutExpo, x);
}

float SineIn(float x)
{
    return 1 - std::cos(x * Engine::Pi / 2);
}

float SineOut(float x)
{
    return std::sin(x * Engine::Pi / 2);
}

float SineInOut(float x)
{
    return -(std::cos(Engine::Pi * x) - 1) / 2;
}

} // namespace Vardello::Prototype::AnimEase
