/*
 * Keeps a local copy of the player's unclaimed rewards in step with the backend. Poll asks for a
 * short status and fetches the full list only when that reports something unclaimed.
 * RefreshRewards replaces the copy and announces the newcomers, while SetRewardClaimed removes an
 * entry. A claim can finish while a fetch is waiting, so the refresh compares the list before and
 * after.
 */
#include "online/backend/BackendRewardInboxService.h"

#include "online/backend/Endpoints.h"
#include "online/backend/RewardItemMapper.h"

#include <set>

namespace Quillmore::Backend {

using namespace Engine;
using RewardsInbox::InboxReward;

namespace {

std::set<std::string> IdsOf(const std::vector<InboxReward>& rewards)
{
    std::set<std::string> ids;
    for (const InboxReward& reward : rewards)
        ids.insert(reward.id);
    return ids;
}

InboxReward ToInboxReward(const BackendApi::Reward& record)
{
    return {record.rewardId, record.reason, record.source, RewardItemMapper::ToRewards(record.items)};
}

} // namespace

BackendRewardInboxService::BackendRewardInboxService(Disposer disposer)
{
    StartTask(polling, Poll(std::move(disposer)));
}

Task<> BackendRewardInboxService::Poll(Disposer disposer)
{
    while (!disposer.IsDisposed()) {
        try {
            const auto status = co_await BackendApi::User::GetStatus();
            // An answer without a record makes value() throw, which the handler below treats like
            // a failed request.
            if (status.value().hasUnclaimedRewards)
                co_await RefreshRewards();
        } catch (const std::exception&) {
            // Being offline is no error.
            Log::Info("Failed to get user status from backend");
        }
        // Outside the try, so a failed poll is followed by the same pause.
        co_await Delay(PollIntervalSeconds, Clock::Unscaled);
    }
}

Task<> BackendRewardInboxService::RefreshRewards()
{
    const std::set<std::string> knownWhenAsked = IdsOf(rewards);
    const auto response = co_await BackendApi::Rewards::GetAllUnclaimed();
    // Thrown before the list is touched, so the old rewards stay.
    if (!response)
        throw std::runtime_error("[Inbox] The list of rewards was answered without a record");

    // Say A and B were held when asked, B was claimed during the wait, and the answer lists A, B
    // and C. Then A is kept silently, B is skipped, and C is added and announced.
    const std::set<std::string> known = IdsOf(rewards);
    std::set<std::string> listed;
    std::vector<InboxReward> arrivals;
    rewards.clear();
    for (const BackendApi::Reward& record : response->rewards) {
        const bool isKnown = known.contains(record.rewardId);
        // A claim can overtake the answer that still lists its reward, which must not then be paid again.
        const bool claimedMeanwhile = !isKnown && knownWhenAsked.contains(record.rewardId);
        if (claimedMeanwhile || !listed.insert(record.rewardId).second)
            continue;
        rewards.push_back(ToInboxReward(record));
        if (!isKnown)
            arrivals.push_back(rewards.back());
    }
    // Raised once the list is complete, and from a separate vector, so a listener may read or
    // change the inbox.
    for (const InboxReward& reward : arrivals)
        onRewardQueued.Invoke(reward);
}

Task<InboxReward> BackendRewardInboxService::QueueReward(std::string, std::string, std::vector<Reward>)
{
    throw std::logic_error("QueueReward is not implemented for the backend's inbox");
}

Task<> BackendRewardInboxService::SetRewardClaimed(InboxReward reward)
{
    const BackendApi::RewardSetClaimedRequest request{reward.id};
    // The server comes first: if this throws, the reward stays in the list and can be claimed
    // again.
    co_await BackendApi::Rewards::SetClaimed(request);
    std::erase_if(rewards, [&reward](const InboxReward& held) { return held.id == reward.id; });
}

} // namespace Quillmore::Backend
