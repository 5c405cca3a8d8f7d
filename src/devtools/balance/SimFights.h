#pragma once

#include <optional>
#include <span>
#include <vector>

namespace Vardello::BalanceSimulator {

/// Both are 0 of nothing.
float Mean(std::span<const float> values);
float Median(std::span<const float> values);

/// Times the fights. One lasts as long as the player has a target or is chased.
class SimFights {
public:
    void BeginCombatIfNeeded(float time);
    void EndCombatIfNeeded(float time);

    /// Of the finished fights, oldest first.
    const std::vector<float>& Durations() const { return durations; }
    /// Over the last so many; 0 before the first.
    float GetRecentMedianFightSeconds(int lastN) const;

private:
    std::optional<float> combatSegmentStart;
    std::vector<float> durations;
};

} // namespace Vardello::BalanceSimulator
