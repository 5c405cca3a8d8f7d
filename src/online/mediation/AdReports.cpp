/*
 * Turns one ad notice into the reports made about it. Each notice passes through ReportState,
 * which picks the event by the ad's format; a notice of paid revenue then goes on to
 * ReportAdRevenue, which gives the same sum to the attribution kit, the analytics kit and the
 * game's own events. Nothing is kept between notices, so a notice delivered twice is reported
 * twice.
 */
#include "online/mediation/AdReports.h"

#include "engine/core/Strings.h"
#include "engine/platform/kits/AnalyticsKit.h"
#include "engine/platform/kits/AttributionKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "foundation/Prelude.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/services/EnumNames.h"

namespace Vardello::Mediation::Ads {

namespace {

constexpr const char* Currency = "USD";

const char* StateName(AdState state)
{
    // These texts go out in the events and need not match the enumerators: RewardReceived is sent
    // as "watched". There is no default case, so a compiler can warn when a new state is not
    // handled.
    switch (state) {
    case AdState::Loaded:
        return "loaded";
    case AdState::LoadFailed:
        return "load_failed";
    case AdState::Displayed:
        return "displayed";
    case AdState::DisplayFailed:
        return "display_failed";
    case AdState::Clicked:
        return "clicked";
    case AdState::Hidden:
        return "hidden";
    case AdState::RewardReceived:
        return "watched";
    case AdState::RevenuePaid:
        return "paid";
    }
    return "";
}

void ReportState(const AdNotice& notice)
{
    const char* state = StateName(notice.state);
    // The order of the tests matters. Rewarded ads come first and so report every state, "paid"
    // included, while the next test keeps that state from the other formats. Whatever is neither
    // rewarded nor interstitial is reported as a banner.
    if (notice.format == AdFormat::Rewarded)
        Analytics::Send(RewardedEvent(state, notice.rewardLabel));
    else if (notice.state == AdState::RevenuePaid)
        return;
    else if (notice.format == AdFormat::Interstitial)
        Analytics::Send(InterstitialEvent(state));
    else
        Analytics::Send(BannerEvent(state));
}

void ReportAdRevenue(const AdNotice& notice)
{
    const VendorKits& kits = Kits();
    const AdInfo& info = notice.info;
    // The network's placement goes to this service alone, and the ad format is sent here as the
    // kit's own text, not as the name of the enum value.
    kits.attribution->TrackAdRevenue({.source = kits.ads->RevenueSource(),
                                      .revenue = info.revenue,
                                      .currency = Currency,
                                      .partnerParameters = {{"AdFormat", info.adFormat},
                                                            {"NetworkName", info.networkName},
                                                            {"NetworkPlacement", info.networkPlacement},
                                                            {"Placement", info.placement},
                                                            {"CreativeIdentifier", info.creativeIdentifier}}});
    kits.analytics->ReportAdRevenue({.revenue = info.revenue,
                                     .currency = Currency,
                                     .adUnitId = notice.unitId,
                                     .adNetwork = info.networkName,
                                     .placementName = info.placement,
                                     .placementId = info.creativeIdentifier});
    // The enum's name is put in lower case, so AdFormat::Interstitial is sent as "interstitial".
    const std::string adType = ToLower(EnumNames<AdFormat>::GetName(notice.format));
    Analytics::Send(
        AdRevenueEvent(info.revenue, Currency, adType, info.networkName, info.placement, info.creativeIdentifier));
}

} // namespace

void ReportAdNotice(const AdNotice& notice)
{
    ReportState(notice);
    // A paid rewarded ad therefore sends two game events, its state and then the revenue; a paid
    // banner or interstitial sends the revenue event only.
    if (notice.state == AdState::RevenuePaid)
        ReportAdRevenue(notice);
}

} // namespace Vardello::Mediation::Ads
