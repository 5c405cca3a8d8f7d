/*
 * Turns each kill into a chance of a drop and rolls for it, carrying the damage estimate and the
 * last kill time between calls.
 */
#include "prototype/DropEnergyStream.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vardello::Prototype {

void DropEnergyStream::Init()
{
    // Far enough back that forget is 1 at the next kill.
    lastTimeKill = std::numeric_limits<float>::lowest();
    currentDPS = 0;
}

bool DropEnergyStream::TestDrop(float enemyHP, float time)
{
    if (time == -1)
        time = Engine::Time::Now();
    const float forget = std::clamp((time - lastTimeKill) / windowTimeDPS, 0.f, 1.f);
    lastTimeKill = time;
    currentDPS = enemyHP / windowTimeDPS + currentDPS * (1 - forget);
    // At 40 against a target of 10, slowDown is 2 and the chance is halved; below the target it
    // stays 1.
    const float slowDown = std::max(std::sqrt(currentDPS / targetDPS), 1.f);
    const float chance = enemyHP / (slowDown * targetDPS / targetDrop);
    return Engine::Random().Value() < chance;
}

} // namespace Vardello::Prototype
