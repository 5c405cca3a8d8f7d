#include "engine/render/Gradient.h"

#include "engine/core/Math.h"

namespace Engine {

Color Gradient::Evaluate(float time) const
{
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time)
            return Lerp(keys[i - 1].color, keys[i].color, InverseLerp(keys[i - 1].time, keys[i].time, time));
    return keys.empty() ? Colors::White : keys.back().color;
}

} // namespace Engine
