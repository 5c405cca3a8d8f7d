#pragma once

#include "foundation/Prelude.h"
#include "foundation/util/Best.h"

#include <algorithm>

namespace Vardello::BalanceSimulator {

/// A level step of at most that length, which never overshoots.
inline Vec3 StepXZ(Vec3 from, Vec3 target, float length)
{
    return MoveTowards(from, Vec3(target.x, from.y, target.z), std::max(length, 0.f));
}

/// Runs a timer down to 0.
inline void CountDown(float& timer, float dt)
{
    timer = std::max(timer - dt, 0.f);
}

} // namespace Vardello::BalanceSimulator
