/*
 * Records how long fights last and averages them, using one optional start time as the mark of a
 * fight in progress.
 */
#include "devtools/balance/SimFights.h"

#include <algorithm>
#include <numeric>

namespace Vardello::BalanceSimulator {

float Mean(std::span<const float> values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.f) / values.size();
}

float Median(std::span<const float> values)
{
    if (values.empty())
        return 0;
    std::vector<float> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    // Five values use index 2 twice; four use the mean of indices 1 and 2.
    return (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / 2;
}

void SimFights::BeginCombatIfNeeded(float time)
{
    // Repeated calls during a fight keep the first start.
    if (!combatSegmentStart)
        combatSegmentStart = time;
}

void SimFights::EndCombatIfNeeded(float time)
{
    if (combatSegmentStart)
        durations.push_back(time - *combatSegmentStart);
    combatSegmentStart.reset();
}

float SimFights::GetRecentMedianFightSeconds(int lastN) const
{
    // The count is held between 1 and the number of fights, since last() must not ask for more
    // than there are.
    return Median(std::span(durations).last(std::min<std::size_t>(std::max(lastN, 1), durations.size())));
}

} // namespace Vardello::BalanceSimulator
