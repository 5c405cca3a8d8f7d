/*
 * Both functions copy a tree of rewards by calling themselves on the nested items, so children are
 * built before their parent, and an item without children ends the descent. They mirror each
 * other: a field carried by one must be carried by the other to survive the round trip.
 */
#include "online/backend/RewardItemMapper.h"

namespace Quillmore::Backend::RewardItemMapper {

std::vector<Reward> ToRewards(const std::vector<BackendApi::RewardItem>& items)
{
    std::vector<Reward> rewards;
    for (const BackendApi::RewardItem& item : items)
        rewards.emplace_back(item.sku, item.quantity, ToRewards(item.nestedItems));
    return rewards;
}

std::vector<BackendApi::RewardItem> ToRewardItems(const std::vector<Reward>& rewards)
{
    std::vector<BackendApi::RewardItem> items;
    for (const Reward& reward : rewards)
        items.push_back({reward.SKU(), reward.Quantity(), ToRewardItems(reward.NestedItems())});
    return items;
}

} // namespace Quillmore::Backend::RewardItemMapper
