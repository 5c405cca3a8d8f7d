/*
 * Checks that Select returns the indices of the highest priorities, best first, up to the number
 * asked for and without those at zero. Its index buffer belongs to the selection object and is
 * kept from call to call.
 */
#include "legacy/units/systems/AttackerSelection.h"

#include <gtest/gtest.h>

#include <vector>

namespace Content::Scripts::Crowd {
namespace {

// Turns indices back into priorities, so the cases can state their results as values.
std::vector<float> PrioritiesOf(const std::vector<float>& priorities, std::span<const int> chosen)
{
    std::vector<float> picked;
    for (const int index : chosen)
        picked.push_back(priorities[index]);
    return picked;
}

TEST(AttackerSelectionTest, TheBestCandidatesAttackAndAZeroKeepsItsPlaceEmpty)
{
    // In the first case indices 0, 1 and 3 win. In the second a single candidate is chosen, though
    // three are allowed.
    const struct {
        std::vector<float> priorities;
        int maxAttackers;
        std::vector<float> chosen;
    } cases[] = {
        {{0.9f, 0.8f, 0.0f, 0.7f, 0.6f}, 3, {0.9f, 0.8f, 0.7f}},
        {{0.9f, 0.0f, 0.0f}, 3, {0.9f}},
        {{0.2f, 1.0f}, 3, {1.0f, 0.2f}},
        {{0.5f, 0.4f}, 0, {}},
        {{}, 3, {}},
    };
    AttackerSelection selection;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.maxAttackers);
        EXPECT_EQ(PrioritiesOf(each.priorities, selection.Select(each.priorities, each.maxAttackers)), each.chosen);
    }
}

TEST(AttackerSelectionTest, TheIndexBufferGrowsToAPowerOfTwoAndNoFurtherWhenNotNeeded)
{
    AttackerSelection selection;
    EXPECT_EQ(selection.CacheSize(), 16);
    // One more than the 16 that the buffer starts with, so it doubles to 32.
    std::vector<float> priorities(17);
    for (int i = 0; i < 17; ++i)
        priorities[i] = static_cast<float>(i) / 17;
    const auto chosen = selection.Select(priorities, 2);
    EXPECT_EQ(std::vector<int>(chosen.begin(), chosen.end()), (std::vector<int>{16, 15}));
    EXPECT_EQ(selection.CacheSize(), 32);
    selection.Select(std::vector<float>(3, 0.5f), 2);
    EXPECT_EQ(selection.CacheSize(), 32);
}

} // namespace
} // namespace Content::Scripts::Crowd
