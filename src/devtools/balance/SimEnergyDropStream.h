#pragma once

#include "engine/core/Random.h"

#include <limits>

namespace Vardello::BalanceSimulator {

/// Keeps a strong player from farming ever more energy: an enemy's chance to drop any grows with its hit points, and
/// shrinks with the square root of how far the recent rate of killing exceeds the target.
class SimEnergyDropStream {
public:
    SimEnergyDropStream(float targetDropPerKill, float targetDps, float windowSeconds);

    /// Counts a kill, and draws whether it drops energy.
    bool TestDrop(Engine::RandomStream& rng, float enemyHp, float currentTime);

private:
    float targetDropPerKill;
    float targetDps;
    float windowSeconds;
    float lastTimeKill = -std::numeric_limits<float>::infinity();
    /// Hit points killed per second, lately.
    float currentDps = 0;
};

} // namespace Vardello::BalanceSimulator
