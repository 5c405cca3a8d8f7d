#pragma once

#include "online/ads/IncomeRates.h"

namespace Vardello::UI {
class HudWindow;
}

namespace Vardello::Ads {

struct AdOffer;

/// Now and then offers a reward on the HUD for watching an ad, and queues it once it is earned. In its Service slot.
class RewardedAdSystem final : public Component {
public:
    /// In scaled seconds: until the first offer, how long one stays, and from its end to the next.
    static constexpr float FirstOfferDelay = 90;
    static constexpr float OfferLifetime = 10;
    static constexpr float OfferInterval = 20;

    /// Raised with the stat's key after experience has been queued.
    static Event<std::string_view>& OnStatAdRewarded();

    /// What the offers are sized from.
    IncomeRates rates;

    /// For developers: drops the offer on show, and makes a new one in the next frame in which the HUD is open.
    void ShowAdNow();

private:
    void OnCreate() override;
    void OnStart() override { rates.WatchWallet(); }
    void OnUpdate() override;

    void ShowBanner(UI::HudWindow& hud);
    void HandleAdClicked(const AdOffer& offer);
    /// Takes the offer off the HUD, if it is still there, and starts the wait for the next.
    void EndOffer(float cooldown);
    static void GrantReward(const AdOffer& offer);

    float cooldownTimer = FirstOfferDelay;
    bool hasActiveBanner = false;
};

} // namespace Vardello::Ads
