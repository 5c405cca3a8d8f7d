/*
 * Evaluates a colour along sorted keys, and merges separate colour and alpha keys into one such
 * list by sampling both at every key time.
 */
#include "engine/render/Gradient.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace Engine {

Color Gradient::Evaluate(float time) const
{
    // Finds the first later key beyond the time. At or after the last key the loop falls through
    // to that key's colour.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time)
            return Lerp(keys[i - 1].color, keys[i].color, InverseLerp(keys[i - 1].time, keys[i].time, time));
    return keys.empty() ? Colors::White : keys.back().color;
}

Gradient Gradient::Combine(const std::vector<Key>& colors, const std::vector<AlphaKey>& alphas)
{
    std::vector<Key> fades;
    std::vector<float> times;
    for (const Key& key : colors)
        times.push_back(key.time);
    for (const AlphaKey& key : alphas) {
        fades.push_back({key.time, Colors::White.WithAlpha(key.alpha)});
        times.push_back(key.time);
    }
    // unique removes only neighbours, so the times are sorted first. Colours at 0 and 1 with
    // alphas at 0, 0.25 and 1 give keys at 0, 0.25 and 1.
    std::ranges::sort(times);
    times.erase(std::ranges::unique(times).begin(), times.end());

    // Both are straight between their keys, so keys at every time of either make the same colours in between.
    const Gradient paint(colors), fade(std::move(fades));
    std::vector<Key> keys;
    for (const float time : times)
        keys.push_back({time, paint.Evaluate(time).WithAlpha(fade.Evaluate(time).a)});
    return Gradient(std::move(keys));
}

} // namespace Engine
