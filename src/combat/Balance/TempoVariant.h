/*
 * Holds a named set of multipliers in which 1 changes nothing, with three ready-made presets.
 */
#pragma once

#include <string>

namespace Vardello {

/// A what-if on the game's pace, for the balance simulator.
struct TempoVariant {
    std::string name = "normal";
    float enemyHpMultiplier = 1;
    float enemyDamageMultiplier = 1;
    float spawnCooldownMultiplier = 1;
    float goldRewardMultiplier = 1;
    float energyRewardMultiplier = 1;
    float shardDropChanceMultiplier = 1;
    float trainingExpMultiplier = 1;

    static TempoVariant Default() { return {.name = "base"}; }
    // The values follow the order of the fields, so a field added or moved above must be matched
    // in both lists.
    static TempoVariant Fast() { return {"fast", 0.7f, 0.8f, 0.8f, 1.2f, 1.3f, 1.2f, 1.2f}; }
    static TempoVariant Hard() { return {"hard", 1.4f, 1.3f, 1.2f, 0.8f, 0.8f, 0.85f, 0.9f}; }
};

} // namespace Vardello
