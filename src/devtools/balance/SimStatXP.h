#pragma once

namespace Vardello::BalanceSimulator {

/// One experience track of the simulated player.
struct SimStatXP {
    int level = 0;
    /// The total, over all levels.
    float exp = 0;

    /// Ignores an amount that is not above 0.
    void AddExp(float amount);

    /// The first level whose cost the experience does not cover.
    static int LevelFromExp(float exp);
    /// What it costs to leave that level.
    static float ExpForLevel(int level);
};

} // namespace Vardello::BalanceSimulator
