#pragma once

#include "online/mediation/FullScreenAdUnit.h"

namespace Vardello::Mediation::Ads {

/// The game's side of the ad-mediation service: it keeps a rewarded ad loaded, shows ads, and reports what they do.
class AdsService final : public Component {
public:
    /// The start-up hook, after the first scene.
    static void Bootstrap();

    /// From the build's settings. An empty one switches interstitials, or the banner, off.
    static const std::string& RewardedAdUnitId();
    static const std::string& InterstitialAdUnitId();
    static const std::string& BannerAdUnitId();

    bool IsRewardedReady() const { return initialized && rewarded.IsReady(); }
    void LoadRewarded() { rewarded.Load(); }
    /// onReward runs only if the reward is earned. With no ad ready, this warns and loads one instead.
    void ShowRewarded(const std::string& rewardKey, std::function<void()> onReward);

    bool IsInterstitialReady() const { return initialized && interstitial.IsReady(); }
    void LoadInterstitial() { interstitial.Load(); }
    /// onClosed runs when the ad has gone or has failed. With none ready, this warns, loads one and runs it at once.
    void ShowInterstitial(const std::string& placement, std::function<void()> onClosed = {});

    /// At the bottom of the screen.
    void ShowBanner();
    void HideBanner();
    void EnsureBannerCreated();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnKitInitialised();
    void OnNotice(const AdNotice& notice);

    bool initialized = false;
    bool bannerCreated = false;
    FullScreenAdUnit rewarded{AdFormat::Rewarded, RewardedAdUnitId()};
    FullScreenAdUnit interstitial{AdFormat::Interstitial, InterstitialAdUnitId()};
    /// Outlasts its ad, since a network may report the reward after the ad has gone.
    std::function<void()> onRewardCallback;
    std::function<void()> onInterstitialClosedCallback;
};

} // namespace Vardello::Mediation::Ads
