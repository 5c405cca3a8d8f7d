#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Engine {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class AdState { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived, RevenuePaid };
enum class BannerPosition { TopCenter, BottomCenter };

/// What the mediation service knows of one ad.
struct AdInfo {
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    /// In US dollars.
    double revenue = 0;
};

/// Something that has happened to an ad. A banner is only loaded, not loaded, clicked and paid for.
struct AdNotice {
    AdFormat format;
    AdState state;
    std::string unitId;
    AdInfo info;
    /// Of RewardReceived.
    std::string rewardLabel;
    int rewardAmount = 0;
};

/// An ad-mediation service. Its events are raised on the main thread.
class IAdKit {
public:
    virtual ~IAdKit() = default;

    Event<> OnInitialised;
    Event<const AdNotice&> OnNotice;

    /// The name under which an attribution service files this one's revenue.
    virtual std::string RevenueSource() const = 0;
    virtual void SetPrivacy(bool hasUserConsent, bool doNotSell) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Initialise() = 0;

    /// For the two full-screen formats. Showing an ad uses it up.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    /// A banner loads by itself, and starts hidden.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerVisible(const std::string& unitId, bool visible) = 0;
};

} // namespace Engine
