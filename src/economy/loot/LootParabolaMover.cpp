/*
 * Carries its object along a parabola, frame by frame, and sets it exactly on the end point when
 * the time is up.
 */
#include "economy/loot/LootParabolaMover.h"

#include <algorithm>

namespace Vardello::Loot {

void LootParabolaMover::Init(Vec3 from, Vec3 to, float arcHeight)
{
    constexpr float MinHeight = 0.1f;
    start = from;
    end = to;
    height = std::max(arcHeight, MinHeight);
    t = 0;
    isActive = true;
}

void LootParabolaMover::ResetForPool()
{
    isActive = false;
    t = 0;
}

void LootParabolaMover::OnUpdate()
{
    if (!isActive)
        return;
    t += Time::Delta() / duration;
    isActive = t < 1;
    // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so height is the peak above the straight line.
    Object().SetPosition(isActive ? Lerp(start, end, t) + Axis::Up * (height * 4 * t * (1 - t)) : end);
}

} // namespace Vardello::Loot
