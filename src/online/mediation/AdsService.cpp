/*
 * Drives the ad kit: requests go out through two full-screen units and the banner calls, and what
 * happens to the ads comes back as notices. OnNotice reports each one, passes its state to the
 * unit of that format, and then runs the waiting callback if the state calls for it. The first
 * rewarded ad is loaded only when the kit says that it is initialised.
 */
#include "online/mediation/AdsService.h"

#include "engine/platform/Platform.h"
#include "engine/platform/kits/AttributionKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "foundation/services/RunService.h"
#include "online/mediation/AdReports.h"

namespace Vardello::Mediation::Ads {

namespace {

void RunOnce(std::function<void()>& stored)
{
    // The slot is emptied before the call, so a callback that shows another ad can store a new one
    // without losing it, and a repeated notice finds nothing to run.
    if (const auto action = std::exchange(stored, nullptr))
        action();
}

Task<> ShareAttributionId()
{
    const std::string id = co_await Kits().attribution->RequestDeviceId();
    if (!id.empty())
        Kits().ads->SetUserId(id);
}

} // namespace

void AdsService::Bootstrap()
{
    StartRunService<AdsService>("AdsService");
}

const std::string& AdsService::RewardedAdUnitId()
{
    return Platform::Setting("rewardedAdUnit");
}

const std::string& AdsService::InterstitialAdUnitId()
{
    return Platform::Setting("interstitialAdUnit");
}

const std::string& AdsService::BannerAdUnitId()
{
    return Platform::Setting("bannerAdUnit");
}

void AdsService::OnCreate()
{
    Service<AdsService>::Set(this);
}

void AdsService::OnStart()
{
    IAdKit& kit = *Kits().ads;
    // Privacy flags and subscriptions come before Initialise, so the kit starts with the flags set
    // and no early notice is missed.
    kit.SetPrivacy(Platform::FlagSetting("adConsent"), Platform::FlagSetting("adDoNotSell"));
    kit.OnInitialised.Subscribe(*this, &AdsService::OnKitInitialised);
    kit.OnNotice.Subscribe(*this, &AdsService::OnNotice);
    kit.Initialise();
}

void AdsService::OnKitInitialised()
{
    initialized = true;
    StartTask(*this, ShareAttributionId());
    LoadRewarded();
}

void AdsService::OnNotice(const AdNotice& notice)
{
    ReportAdNotice(notice);
    if (notice.format == AdFormat::Rewarded) {
        // The unit learns the state before the callback runs, so a callback that asks for the next
        // ad meets an up-to-date unit.
        rewarded.OnState(notice.state);
        if (notice.state == AdState::RewardReceived)
            RunOnce(onRewardCallback);
    } else if (notice.format == AdFormat::Interstitial) {
        interstitial.OnState(notice.state);
        // A failed display counts as closed, so a caller that waits for the ad to end still goes
        // on.
        if (notice.state == AdState::Hidden || notice.state == AdState::DisplayFailed)
            RunOnce(onInterstitialClosedCallback);
    }
}

void AdsService::ShowRewarded(const std::string& rewardKey, std::function<void()> onReward)
{
    // Here onReward is neither run nor kept, so the caller has to ask again once an ad is loaded.
    if (!rewarded.IsReady()) {
        Log::Warning("[Ads] Rewarded not ready");
        return LoadRewarded();
    }
    // Replaces a callback left over from an ad whose reward was not earned. It is stored before
    // Show, so that it is in place for any notice that follows.
    onRewardCallback = std::move(onReward);
    rewarded.Show(rewardKey);
}

void AdsService::ShowInterstitial(const std::string& placement, std::function<void()> onClosed)
{
    if (!interstitial.IsReady()) {
        Log::Warning("[Ads] Interstitial not ready");
        LoadInterstitial();
        // Runs the caller's own callback and leaves the stored one alone. An empty function, the
        // default, is skipped.
        return RunOnce(onClosed);
    }
    onInterstitialClosedCallback = std::move(onClosed);
    interstitial.Show(placement);
}

void AdsService::ShowBanner()
{
    if (BannerAdUnitId().empty())
        return;
    EnsureBannerCreated();
    Kits().ads->SetBannerVisible(BannerAdUnitId(), true);
}

void AdsService::HideBanner()
{
    if (bannerCreated)
        Kits().ads->SetBannerVisible(BannerAdUnitId(), false);
}

void AdsService::EnsureBannerCreated()
{
    // The exchange sets the flag and returns its old value, so only the first call creates the
    // banner.
    if (!std::exchange(bannerCreated, true))
        Kits().ads->CreateBanner(BannerAdUnitId(), BannerPosition::BottomCenter);
}

} // namespace Vardello::Mediation::Ads
