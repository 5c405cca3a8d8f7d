/*
 * Decides energy drops from an enemy's hit points and a fading rate of recent kills. Each call
 * updates that rate before drawing, so calls must come in order of time.
 */
#include "devtools/balance/SimEnergyDropStream.h"

#include <algorithm>
#include <cmath>

namespace Vardello::BalanceSimulator {

namespace {
constexpr float Tiny = 0.0001f;
}

SimEnergyDropStream::SimEnergyDropStream(float targetDropPerKill, float targetDps, float windowSeconds)
    : targetDropPerKill(std::max(targetDropPerKill, Tiny)), targetDps(std::max(targetDps, Tiny)),
      windowSeconds(std::max(windowSeconds, 1.f))
{
}

bool SimEnergyDropStream::TestDrop(Engine::RandomStream& rng, float enemyHp, float currentTime)
{
    // With a window of 60 seconds, a kill 15 seconds after the last keeps 75% of the old rate.
    // Before the first kill the gap is infinite, so nothing is kept.
    const float decay = Engine::Clamp01((currentTime - lastTimeKill) / windowSeconds);
    const float hp = std::max(enemyHp, 0.f);
    lastTimeKill = currentTime;
    currentDps = hp / windowSeconds + currentDps * (1 - decay);

    const float hpPerDrop = std::max(targetDps / targetDropPerKill, Tiny);
    const float throttle = std::max(std::sqrt(currentDps / targetDps), 1.f);
    // With 20 hit points per drop, an enemy of 10 has a chance of 0.5; at four times the target
    // rate the throttle is 2 and the chance 0.25.
    return hp / (hpPerDrop * throttle) > rng.NextDouble();
}

} // namespace Vardello::BalanceSimulator
