/*
 * Acts as an ad service by showing placeholder objects built from templates. Initialise, Load and
 * CreateBanner answer after a delay, while Show and SetBannerVisible take effect at once. Apart
 * from the end of the initialisation, results go through Notify, which fills in the details and
 * raises OnNotice.
 */
#include "engine/platform/kits/LocalAdKit.h"

#include "engine/platform/kits/PlaceholderAd.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

const char* NameOf(AdFormat format)
{
    return format == AdFormat::Rewarded ? "REWARDED" : format == AdFormat::Interstitial ? "INTERSTITIAL" : "BANNER";
}

/// Inactive, and kept across scenes; null when there is no such template.
SceneObject* BuildPlaceholder(std::string_view templateName)
{
    const auto look = Resources::Find<Template>(templateName);
    if (!look)
        return nullptr;
    SceneObject& object = look->Build();
    Scenes::KeepAcrossScenes(object);
    return &object;
}

void PinBanner(RectTransform& strip, BannerPosition position)
{
    // One point serves as anchor and pivot, (0.5, 1) at the top or (0.5, 0) at the bottom, so the
    // strip lies inside the edge whatever its height.
    const Vec2 edge{0.5f, position == BannerPosition::TopCenter ? 1 : 0};
    strip.SetAnchors(edge, edge);
    strip.SetPivot(edge);
}

} // namespace

void LocalAdKit::SetPrivacy(bool hasUserConsent, bool doNotSell)
{
    user.hasConsent = hasUserConsent;
    user.doNotSell = doNotSell;
}

void LocalAdKit::Initialise()
{
    AnswerLater([this] {
        // The flag is swapped as it is tested, so several calls still raise the event only once.
        if (!std::exchange(initialised, true))
            OnInitialised.Raise();
    });
}

void LocalAdKit::Load(AdFormat format, const std::string& unitId)
{
    AnswerLater([this, ad = Ad{format, unitId}] {
        // Checked when the answer is due, not when the load is asked for, so a load requested
        // during the initialisation can still succeed.
        if (!initialised || failLoads || ad.unitId.empty())
            return Notify(ad, AdState::LoadFailed);
        // Each format holds one unit: loading a second one replaces the first, for which IsReady
        // then turns false.
        loaded[ad.format] = ad.unitId;
        Notify(ad, AdState::Loaded);
    });
}

bool LocalAdKit::IsReady(AdFormat format, const std::string& unitId) const
{
    const auto entry = loaded.find(format);
    return entry != loaded.end() && entry->second == unitId;
}

void LocalAdKit::Show(AdFormat format, const std::string& unitId, const std::string& placement)
{
    const Ad ad{format, unitId, placement};
    // Has to be settled before the next line, which uses the ad up even when it then fails to
    // display.
    const bool canShow = IsReady(format, unitId) && !failDisplays && !fullScreen;
    loaded.erase(format);
    SceneObject* object = canShow ? BuildPlaceholder(FullScreenTemplate) : nullptr;
    if (!object)
        return Notify(ad, AdState::DisplayFailed);

    fullScreen = object;
    PlaceholderAd& view = object->Get<PlaceholderAd>();
    view.duration = AdSeconds;
    view.isRewarded = format == AdFormat::Rewarded;
    view.creative->OnClick.Subscribe(scope, [this, ad] { Notify(ad, AdState::Clicked); });
    view.OnClosed.Subscribe(scope, [this, ad](bool watchedToEnd) {
        // Cleared before the notices go out, so that a listener can show another loaded ad right
        // away. A reward is announced before Hidden.
        fullScreen = nullptr;
        if (watchedToEnd && ad.format == AdFormat::Rewarded)
            Notify(ad, AdState::RewardReceived);
        Notify(ad, AdState::Hidden);
    });
    // Comes after the duration, the reward flag and the handlers, so the view starts with all of
    // them in place.
    object->SetActive(true);
    Notify(ad, AdState::Displayed);
    Notify(ad, AdState::RevenuePaid);
}

void LocalAdKit::CreateBanner(const std::string& unitId, BannerPosition position)
{
    AnswerLater([this, ad = Ad{AdFormat::Banner, unitId}, position] {
        if (!banner && initialised && !failLoads)
            banner = BuildPlaceholder(BannerTemplate);
        if (!banner)
            return Notify(ad, AdState::LoadFailed);
        // The banner is still inactive when first built, and a plain search would pass it over.
        Button& strip = *banner->FindInChildren<Button>(Inactive::Include);
        PinBanner(strip.Rt(), position);
        strip.OnClick.Subscribe(scope, [this, ad] { Notify(ad, AdState::Clicked); });
        Notify(ad, AdState::Loaded);
        // SetBannerVisible may have been called before there was a banner; its wish was kept and
        // is carried out here.
        RefreshBanner(ad);
    });
}

void LocalAdKit::SetBannerVisible(const std::string& unitId, bool visible)
{
    bannerWanted = visible;
    RefreshBanner({AdFormat::Banner, unitId});
}

void LocalAdKit::RefreshBanner(const Ad& ad)
{
    // Asking for the state that the banner is already in does nothing, so revenue is reported once
    // for each change from hidden to shown.
    if (!banner || banner->IsActiveSelf() == bannerWanted)
        return;
    banner->SetActive(bannerWanted);
    if (bannerWanted)
        Notify(ad, AdState::RevenuePaid);
}

void LocalAdKit::AnswerLater(std::function<void()> answer)
{
    // Unscaled time lets the answers arrive while the game's own time is slowed or stopped.
    Tweens::DelayedCall(scope, AnswerSeconds, std::move(answer), Clock::Unscaled);
}

void LocalAdKit::Notify(const Ad& ad, AdState state)
{
    AdNotice notice{ad.format, state, ad.unitId};
    notice.info = {.adFormat = NameOf(ad.format),
                   .networkName = "Local",
                   .networkPlacement = "local",
                   .placement = ad.placement,
                   .creativeIdentifier = "placeholder",
                   .revenue = revenuePerAd};
    // In any other notice the label stays empty and the amount 0.
    if (state == AdState::RewardReceived) {
        notice.rewardLabel = ad.placement;
        notice.rewardAmount = 1;
    }
    OnNotice.Raise(notice);
}

} // namespace Engine
