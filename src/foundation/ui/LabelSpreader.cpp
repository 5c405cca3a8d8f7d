#include "foundation/ui/LabelSpreader.h"

#include <algorithm>

namespace Vardello {

namespace {

/// Of two equally near places, the one in the earlier direction wins.
constexpr Vec2 Dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr float StepLength = 10;
constexpr int MaxSteps = 60;
constexpr float Margin = 2;

} // namespace

Vec2 LabelSpreader::Place(Vec2 center, Vec2 halfSize)
{
    const Vec2 offset = FindOffset({center, halfSize});
    placed.push_back({center + offset, halfSize});
    return offset;
}

bool LabelSpreader::IsFree(const Label& label) const
{
    return std::ranges::none_of(placed, [&label](const Label& other) {
        const Vec2 distance = glm::abs(label.center - other.center);
        const Vec2 reach = label.halfSize + other.halfSize + Margin;
        return distance.x < reach.x && distance.y < reach.y;
    });
}

Vec2 LabelSpreader::FindOffset(const Label& label) const
{
    if (IsFree(label))
        return {};
    for (int step = 1; step <= MaxSteps; ++step)
        for (const Vec2& direction : Dirs)
            if (const Vec2 offset = direction * (StepLength * step); IsFree({label.center + offset, label.halfSize}))
                return offset;
    return {};
}

} // namespace Vardello
