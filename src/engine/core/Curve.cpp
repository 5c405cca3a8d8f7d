/*
 * Builds curves from keys and evaluates them by cubic Hermite interpolation; the factories differ
 * only in the tangents that they give the keys.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Constant(float value)
{
    return Curve{Key{0, value}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // Tangents left at 0 make the curve flat at both ends.
    return Curve{{startTime, startValue}, {endTime, endValue}};
}

Curve Curve::Polyline(std::vector<Key> keys)
{
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Keys at the same time get slope 0 instead of a division by zero.
        const float span = keys[i].time - keys[i - 1].time;
        keys[i - 1].outTangent = keys[i].inTangent = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Finds the first key later than time, so the keys must be sorted. That also keeps span above
    // 0, even where two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Linear(0, 0, 2, 10) at 0.5 has t = 0.25: 1.5625 + 0.9375 = 2.5, on the line.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

} // namespace Engine
