/*
 * Runs the cycle of ad offers: wait, show a banner on the HUD, and wait again once it is clicked
 * or has run out. OnUpdate drives the wait, while the banner's callbacks end the offer through
 * EndOffer, which also sets the next wait. A click leads through the ads service to GrantReward,
 * or straight there when no such service exists.
 */
#include "online/ads/RewardedAdSystem.h"

#include "economy/loot/PendingRewards.h"
#include "online/ads/AdOffer.h"
#include "online/mediation/AdsService.h"
#include "ui/hud/hud/HudWindow.h"

namespace Vardello::Ads {

using Mediation::Ads::AdsService;

Event<std::string_view>& RewardedAdSystem::OnStatAdRewarded()
{
    return Global<Event<std::string_view>, RewardedAdSystem>();
}

void RewardedAdSystem::OnCreate()
{
    Service<RewardedAdSystem>::Set(this);
}

void RewardedAdSystem::OnUpdate()
{
    // Comes before the early returns, so that income keeps its clock while a banner is up.
    rates.Advance(Time::Delta());
    if (hasActiveBanner)
        return;
    cooldownTimer -= Time::Delta();
    if (cooldownTimer > 0)
        return;
    if (auto* hud = Service<UI::HudWindow>::Get(); hud && hud->IsOpen())
        ShowBanner(*hud);
}

void RewardedAdSystem::ShowAdNow()
{
    EndOffer(0);
}

void RewardedAdSystem::ShowBanner(UI::HudWindow& hud)
{
    const AdOffer offer = AdOffer::Roll(rates);
    if (offer.amount <= 0)
        return EndOffer(OfferInterval);
    // The HUD keeps these callbacks beyond this call, so they hold a copy of the offer and check
    // that the system still exists.
    const auto onClick = [self = Ref<RewardedAdSystem>(this), offer] {
        if (self)
            self->HandleAdClicked(offer);
    };
    const auto onHideFinished = [self = Ref<RewardedAdSystem>(this)] {
        if (self)
            self->EndOffer(OfferInterval);
    };
    hasActiveBanner = true;
    hud.ShowRewardedAd(OfferLifetime, offer.IconKey(), offer.amount, onClick, onHideFinished);
}

void RewardedAdSystem::HandleAdClicked(const AdOffer& offer)
{
    AdsService* ads = Service<AdsService>::Get();
    // The banner stays up, so the player can click again once an ad is ready.
    if (ads && !ads->IsRewardedReady())
        return;
    EndOffer(OfferInterval);
    if (ads)
        ads->ShowRewarded(offer.Label(), [offer] { GrantReward(offer); });
    else
        GrantReward(offer);
}

void RewardedAdSystem::EndOffer(float cooldown)
{
    if (auto* hud = Service<UI::HudWindow>::Get(); hud && hasActiveBanner)
        hud->ForceHideRewardedAd();
    hasActiveBanner = false;
    cooldownTimer = cooldown;
}

void RewardedAdSystem::GrantReward(const AdOffer& offer)
{
    auto* pending = Service<Loot::PendingRewards>::Get();
    if (!pending)
        return;
    pending->Enqueue(offer.ToLoot());
    // Reached only when the reward was queued, so listeners never hear of one that was dropped.
    if (!offer.StatKey().empty())
        OnStatAdRewarded().Raise(offer.StatKey());
}

} // namespace Vardello::Ads
