#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/kits/AdKit.h"

#include <map>

namespace Engine {

class SceneObject;

/// Goes through an ad network's states without one, and shows placeholders in place of its ads.
class LocalAdKit final : public IAdKit {
public:
    /// The Template resources that give the placeholders their look; without one, that format fails. The first has a
    /// PlaceholderAd. The second has a Button, whose rectangle is pinned to the top or the bottom of its parent.
    static constexpr const char* FullScreenTemplate = "PlaceholderAd";
    static constexpr const char* BannerTemplate = "PlaceholderBanner";
    /// How long initialising and loading take, and how long a placeholder runs, in unscaled seconds.
    static constexpr float AnswerSeconds = 0.25f;
    static constexpr float AdSeconds = 5;

    /// What it has been told of the user.
    struct User {
        std::string id;
        bool hasConsent = false;
        bool doNotSell = false;
    };

    /// Make it behave as a network without ads, and as one whose ads are broken.
    bool failLoads = false;
    bool failDisplays = false;
    /// What each shown ad is said to have paid.
    double revenuePerAd = 0;

    const User& CurrentUser() const { return user; }

    std::string RevenueSource() const override { return "local"; }
    void SetPrivacy(bool hasUserConsent, bool doNotSell) override;
    void SetUserId(const std::string& id) override { user.id = id; }
    void Initialise() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;
    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerVisible(const std::string& unitId, bool visible) override;

private:
    /// One ad, about which the notices are.
    struct Ad {
        AdFormat format;
        std::string unitId;
        std::string placement;
    };

    void AnswerLater(std::function<void()> answer);
    void Notify(const Ad& ad, AdState state);
    void RefreshBanner(const Ad& ad);

    User user;
    bool initialised = false;
    /// The unit of the ad that each format has ready.
    std::map<AdFormat, std::string> loaded;
    Ref<SceneObject> fullScreen;
    Ref<SceneObject> banner;
    bool bannerWanted = false;
    Scope scope;
};

} // namespace Engine
