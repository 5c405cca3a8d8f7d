#pragma once

#include "foundation/core/EventStream.h"
#include "foundation/core/Reward.h"

namespace Quillmore::RewardsInbox {

/// A reward granted on the server, which waits there until the game claims it.
struct InboxReward {
    /// Its identity.
    std::string id;
    /// Why and by whom it was granted, in the backend's words.
    std::string reason;
    std::string source;
    std::vector<Reward> items;
};

/// The user's inbox of rewards. Whoever awaits one of its tasks keeps it alive meanwhile.
class IRewardsInboxService {
public:
    virtual ~IRewardsInboxService() = default;

    /// Raised once for each reward that becomes known.
    virtual EventStream<InboxReward>& OnRewardQueued() = 0;
    /// The unclaimed rewards, as far as they are known.
    virtual std::vector<InboxReward> Rewards() const = 0;
    /// Fetches the unclaimed rewards, and raises the new ones.
    virtual Engine::Task<> RefreshRewards() = 0;
    /// Asks for a new reward to be put into the inbox.
    virtual Engine::Task<InboxReward> QueueReward(std::string reason, std::string source,
                                                  std::vector<Reward> rewards) = 0;
    virtual Engine::Task<> SetRewardClaimed(InboxReward reward) = 0;
};

/// Logs each failure of the claim and tries again, ever more slowly, until it succeeds.
inline Engine::Task<> SetRewardClaimedWithRetries(std::shared_ptr<IRewardsInboxService> inbox, InboxReward reward)
{
    return AwaitableEx::Retry(
        [inbox = std::move(inbox), reward = std::move(reward)] { return inbox->SetRewardClaimed(reward); });
}

} // namespace Quillmore::RewardsInbox
