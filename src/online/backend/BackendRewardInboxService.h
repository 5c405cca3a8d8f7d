#pragma once

#include "online/backend/RewardsInbox.h"

namespace Quillmore::Backend {

/// The inbox that the backend keeps. Nothing of it is stored on the device.
class BackendRewardInboxService final : public RewardsInbox::IRewardsInboxService {
public:
    using InboxReward = RewardsInbox::InboxReward;

    /// Unscaled time from the end of one poll to the start of the next.
    static constexpr float PollIntervalSeconds = 5;

    /// Polls at once, and goes on until the scope ends.
    explicit BackendRewardInboxService(Disposer disposer);

    EventStream<InboxReward>& OnRewardQueued() override { return onRewardQueued.Stream(); }
    std::vector<InboxReward> Rewards() const override { return rewards; }
    Engine::Task<> RefreshRewards() override;
    /// Throws: only the server grants rewards.
    Engine::Task<InboxReward> QueueReward(std::string reason, std::string source, std::vector<Reward> items) override;
    Engine::Task<> SetRewardClaimed(InboxReward reward) override;

private:
    Engine::Task<> Poll(Disposer disposer);

    EventSource<InboxReward> onRewardQueued;
    /// Those of the last fetch, less the ones claimed since.
    std::vector<InboxReward> rewards;
    Engine::Scope polling;
};

} // namespace Quillmore::Backend
