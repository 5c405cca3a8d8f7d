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
    if (IsOutside({center, halfSize}))
        return {};
    const Vec2 inside = IntoBounds({center, halfSize});
    const Vec2 offset = inside + FindOffset({center + inside, halfSize}).value_or(Vec2(0));
    placed.push_back({center + offset, halfSize});
    return offset;
}

std::optional<Vec2> LabelSpreader::TryPlace(Vec2 center, Vec2 halfSize)
{
    if (IsOutside({center, halfSize}))
        return Vec2(0);
    const Vec2 inside = IntoBounds({center, halfSize});
    const std::optional<Vec2> offset = FindOffset({center + inside, halfSize});
    if (!offset)
        return std::nullopt;
    placed.push_back({center + inside + *offset, halfSize});
    return inside + *offset;
}

bool LabelSpreader::IsOutside(const Label& label) const
{
    return within && !Rect::FromMinMax(label.center - label.halfSize, label.center + label.halfSize).Overlaps(*within);
}

bool LabelSpreader::IsInside(const Label& label) const
{
    return !within || IntoBounds(label) == Vec2(0);
}

Vec2 LabelSpreader::IntoBounds(const Label& label) const
{
    if (!within)
        return {};
    // A label larger than the bounds keeps its place along that side.
    const Vec2 least = within->Min() + label.halfSize;
    const Vec2 most = within->Max() - label.halfSize;
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis)
        if (least[axis] <= most[axis])
            offset[axis] = std::clamp(label.center[axis], least[axis], most[axis]) - label.center[axis];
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

std::optional<Vec2> LabelSpreader::FindOffset(const Label& label) const
{
    if (IsFree(label))
        return Vec2(0);
    for (int step = 1; step <= MaxSteps; ++step)
        for (const Vec2& direction : Dirs)
            if (const Label moved{label.center + direction * (StepLength * step), label.halfSize};
                IsInside(moved) && IsFree(moved))
                return moved.center - label.center;
    // Where no straight way is free near enough, as in a corner between the HUD's rows and its columns, the nearest
    // free place aslant: on squares ever larger around it.
    std::optional<Vec2> nearest;
    for (int ring = 1; ring <= MaxSteps && !nearest; ++ring)
        for (int x = -ring; x <= ring; ++x)
            for (int y = -ring; y <= ring; y += std::abs(x) == ring ? 1 : 2 * ring) {
                const Vec2 offset = Vec2(x, y) * StepLength;
                if (const Label moved{label.center + offset, label.halfSize};
                    (!nearest || Length(offset) < Length(*nearest)) && IsInside(moved) && IsFree(moved))
                    nearest = offset;
            }
    if (nearest)
        return *nearest;
    return BeyondReach(label);
}

std::optional<Vec2> LabelSpreader::BeyondReach(const Label& label) const
{
    // A large label on a crowded screen, such as a boss's bar by the header, rather goes far than under the HUD: on
    // as far as the bounds reach.
    if (!within)
        return std::nullopt;
    for (int step = MaxSteps + 1;; ++step) {
        bool inside = false;
        for (const Vec2& direction : Dirs)
            if (const Label moved{label.center + direction * (StepLength * step), label.halfSize}; IsInside(moved)) {
                if (IsFree(moved))
                    return moved.center - label.center;
                inside = true;
            }
        if (!inside)
            return std::nullopt;
    }
}

} // namespace Vardello
