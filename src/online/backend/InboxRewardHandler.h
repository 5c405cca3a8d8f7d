#pragma once

#include "online/backend/RewardsInbox.h"

/// Turns the inbox's rewards into pending loot, and then claims them.
namespace Vardello::Mediation::IAP::InboxRewardHandler {

/// The one product that the inbox can pay.
inline constexpr const char* GemsRewardSku = "gems";

/// Handles each reward that the inbox raises until the scope ends.
void Attach(const Quillmore::Disposer& disposer,
            const std::shared_ptr<Quillmore::RewardsInbox::IRewardsInboxService>& inbox);
/// Queues the reward's top-level gems, and skips its other items. False, with nothing granted, while there is no queue.
bool TryGrantReward(const Quillmore::RewardsInbox::InboxReward& reward);

} // namespace Vardello::Mediation::IAP::InboxRewardHandler
