#pragma once

#include "foundation/core/Reward.h"
#include "online/backend/BackendRecords.h"

/// Converts reward items from and to their wire form, in order and to any depth.
namespace Quillmore::Backend::RewardItemMapper {

std::vector<Reward> ToRewards(const std::vector<BackendApi::RewardItem>& items);
std::vector<BackendApi::RewardItem> ToRewardItems(const std::vector<Reward>& rewards);

} // namespace Quillmore::Backend::RewardItemMapper
