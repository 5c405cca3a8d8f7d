/*
 * Shapes a progress from 0 to 1: Evaluate splits an Ease into a family and a direction, and gets
 * all three directions from the family's In curve by mirroring it.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

namespace {

/// The eases after Linear come in threes (In, Out, InOut), in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

/// Four parabolas, each half as long as the one before.
float BounceOut(float t)
{
    // The arcs are 1 (a half), 1, 0.5 and 0.25 wide, 2.75 in all, and each meets the next at
    // height 1.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float EaseIn(Family family, float t, float overshoot)
{
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Back:
        // Negative until t reaches overshoot / (overshoot + 1), about 0.63 by default.
        return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * Pi / 0.3f);
    case Family::Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot)
{
    // The ends are set here since not every curve hits them: Expo would start at 2^-10.
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return Clamp01(t);
    // OutCubic is 8, so index 7: family 7 / 3 = 2, Cubic, and direction 7 % 3 = 1, Out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / 3), x, overshoot); };
    if (index % 3 == 0)
        return in(t);
    if (index % 3 == 1)
        return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace Engine
