/*
 * Grants each reward that the inbox raises and afterwards tells the server that it is claimed. The
 * grant is made at once in the subscriber, while the claim waits for the next frame and is then
 * retried until it succeeds. A reward that could not be granted is not claimed.
 */
#include "online/backend/InboxRewardHandler.h"

#include "economy/loot/LootKinds.h"
#include "economy/loot/PendingRewards.h"
#include "economy/wallet/CurrencyNames.h"

#include <cmath>

namespace Vardello::Mediation::IAP::InboxRewardHandler {

using namespace Quillmore::RewardsInbox;

namespace {

/// The server may forget a reward only once it is in the save, which is written when the frame ends.
Task<> ClaimOnceSaved(std::shared_ptr<IRewardsInboxService> inbox, InboxReward reward)
{
    co_await NextFrame();
    co_await SetRewardClaimedWithRetries(std::move(inbox), std::move(reward));
}

} // namespace

void Attach(const Quillmore::Disposer& disposer, const std::shared_ptr<IRewardsInboxService>& inbox)
{
    // Weak, since the inbox holds its subscriptions.
    inbox->OnRewardQueued().SubscribeAsync(disposer, [weakInbox = std::weak_ptr(inbox)](const InboxReward& reward) {
        // The claim gets a shared pointer and its own copy of the reward, as both must outlast
        // this callback.
        return TryGrantReward(reward) ? ClaimOnceSaved(weakInbox.lock(), reward) : Quillmore::AwaitableEx::Completed();
    });
}

bool TryGrantReward(const InboxReward& reward)
{
    auto* pending = Service<Loot::PendingRewards>::Get();
    if (!pending) {
        Log::Info("[Inbox] PendingRewards not registered — reward {} retained on server", reward.id);
        return false;
    }
    for (const Quillmore::Reward& item : reward.items) {
        // NaN compares false with 0, so the sign test alone would let it through, and positive
        // infinity too. A quantity of 0 passes and is queued.
        if (item.SKU() != GemsRewardSku)
            Log::Info("[Inbox] Unknown reward sku '{}' — skipped", item.SKU());
        else if (!std::isfinite(item.Quantity()) || item.Quantity() < 0)
            Log::Warning("[Inbox] Invalid quantity {} in reward {} — skipped", item.Quantity(), reward.id);
        else
            pending->Enqueue(std::make_shared<Loot::CurrencyLoot>(CurrencyNames::GEMS, item.Quantity()));
    }
    // Skipped items do not hold back the claim: a reward of 50 gems and one unknown sku queues the
    // 50 and is then claimed whole.
    return true;
}

} // namespace Vardello::Mediation::IAP::InboxRewardHandler
