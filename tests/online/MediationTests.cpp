/*
 * Runs the ad, analytics, attribution and social services over the engine's local kits, with no
 * game around them. The fixture writes analytics events, and in some tests kit calls and
 * callbacks, into one list of strings, so a test can check their order across services.
 * StartAnalytics has to come before the ads, which report through it, and is called again after
 * each Restart. Time passes only through RunFor and RunUntil, which lets the tests measure the
 * waits between ad loads.
 */
#include "content/online/OnlineContent.h"
#include "engine/core/Localisation.h"
#include "engine/platform/Platform.h"
#include "engine/platform/kits/AnalyticsKit.h"
#include "engine/platform/kits/AttributionKit.h"
#include "engine/platform/kits/LocalAdKit.h"
#include "engine/platform/kits/SocialKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "engine/scene/Scenes.h"
#include "online/mediation/AdjustService.h"
#include "online/mediation/AdsService.h"
#include "online/mediation/AppMetricaActivator.h"
#include "online/mediation/AppMetricaErrorReporter.h"
#include "online/mediation/FacebookInitializer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Vardello;
using namespace Mediation;
using namespace ::testing;
using AppMetrica::AppMetricaActivator;
using AppMetrica::AppMetricaErrorReporter;

/// The services over their local kits, without a game.
class Services : public EngineTest {
protected:
    static LocalAdKit& AdKit() { return dynamic_cast<LocalAdKit&>(*Kits().ads); }
    static LocalAnalyticsKit& AnalyticsKit() { return dynamic_cast<LocalAnalyticsKit&>(*Kits().analytics); }
    static LocalAttributionKit& AttributionKit() { return dynamic_cast<LocalAttributionKit&>(*Kits().attribution); }

    // The templates must be registered before the activator starts, or it logs an error and does
    // not activate. Events are recorded from the subscription on, so anything sent during the
    // bootstrap is missing from the list.
    void StartAnalytics()
    {
        Localisation::Initialise();
        Content::RegisterOnlineTemplates();
        AppMetricaActivator::Bootstrap();
        AnalyticsKit().OnEvent.Subscribe(scope, [this](std::string_view name, std::string_view json) {
            reports.push_back(fmt::format("{} {}", name, json));
        });
    }

    Ads::AdsService& StartAds()
    {
        StartAnalytics();
        Adjust::AdjustService::Bootstrap();
        Ads::AdsService::Bootstrap();
        // Long enough for the first rewarded ad to load, or for its first load to fail.
        RunFor(1);
        return Service<Ads::AdsService>::Require();
    }

    /// What has been reported since the last call.
    std::vector<std::string> TakeReports() { return std::exchange(reports, {}); }

    std::vector<std::string> reports;
};

// Matches the event name and the first key of its JSON, which is the ad's state; whatever follows
// is left open.
auto State(const std::string& format, const std::string& state)
{
    return StartsWith(format + " {\"" + state + "\"");
}

TEST_F(Services, AnalyticsKnowsItsFirstLaunchAndNeedsATemplateAndAKey)
{
    StartAnalytics();
    AppMetricaActivator::Bootstrap();
    EXPECT_THAT(Scenes::FindAll<AppMetricaActivator>(), SizeIs(1));
    EXPECT_EQ(AnalyticsKit().ActiveConfig()->apiKey, "local");
    EXPECT_FALSE(AnalyticsKit().ActiveConfig()->firstActivationAsUpdate);
    // The preferences outlive the restart, so the second activation no longer counts as a first
    // one.
    Restart();
    StartAnalytics();
    EXPECT_TRUE(AnalyticsKit().ActiveConfig()->firstActivationAsUpdate);

    ExpectError("[AppMetrica] The template");
    ExpectError("[AppMetrica] The service key is empty");
    options.settings.Set("analyticsKey", "");
    // Two failures in one session: the first bootstrap finds no template, and the one in
    // StartAnalytics finds the template but an empty key. Neither may leave a config or a
    // registered wrapper behind.
    Restart();
    AppMetricaActivator::Bootstrap();
    StartAnalytics();
    EXPECT_FALSE(AnalyticsKit().ActiveConfig());
    EXPECT_FALSE(Service<IAnalyticsWrapper>::Get());
}

TEST_F(Services, OnlyErrorsAreReportedAndAFailingReportGoesNoFurther)
{
    ExpectError("boom");
    StartAnalytics();
    AppMetricaErrorReporter::Bootstrap();
    AnalyticsKit().OnError.Subscribe(scope, [this](std::string_view message, std::string_view stack) {
        reports.push_back(fmt::format("{}|{}", message, stack));
        // Thrown after the message is noted. It must not escape from the log call or be reported
        // as an error of its own, and later errors must still get through.
        throw std::runtime_error("the kit is broken");
    });
    Log::Info("fine");
    Log::Warning("odd");
    Log::Error("boom");
    // Called directly to pass in a stack, which the plain error above lacks. Blank lines are
    // dropped and the first six of the others kept, so 7 is missing.
    AppMetricaErrorReporter::LogMessageReceived("deep", "1\n\n2\n3\n\n4\n5\n6\n7\n", Log::Level::Error);
    Service<AppMetricaErrorReporter>::Require().SetEnabled(false);
    Log::Error("boom, unheard");
    EXPECT_THAT(reports, ElementsAre("boom|", "deep|1\n2\n3\n4\n5\n6"));
}

TEST_F(Services, AttributionAndTheSocialKitStartOnce)
{
    using enum IAttributionKit::Environment;
    Adjust::AdjustService::Bootstrap();
    EXPECT_EQ(AttributionKit().ActiveConfig()->environment, Platform::IsDebugBuild() ? Sandbox : Production);

    // A reference to the kit's live state, so the checks below see later activations.
    const LocalSocialKit::State& social = dynamic_cast<LocalSocialKit&>(*Kits().social).CurrentState();
    Facebook::FacebookInitializer::Bootstrap();
    Facebook::FacebookInitializer::Bootstrap();
    RunFor(0.5f);
    EXPECT_EQ(social.activations, 1);
    EXPECT_TRUE(social.advertiserTracking && social.advertiserIdCollection);
    // A kit that is up already is not waited for.
    SceneObject::Create("Another").Add<Facebook::FacebookInitializer>();
    // Checked without running a frame: with the kit already up, the component activates it as it
    // is added.
    EXPECT_EQ(social.activations, 2);
}

TEST_F(Services, ARewardedAdReportsEachStateAndItsRevenue)
{
    // The restart puts the setting in place before the ad service starts and hands the user's
    // choices to the kit.
    options.settings.Set("adDoNotSell", true);
    Restart();
    Ads::AdsService& ads = StartAds();
    EXPECT_TRUE(AdKit().CurrentUser().hasConsent && AdKit().CurrentUser().doNotSell);
    // The length of a UUID in text form.
    EXPECT_THAT(AdKit().CurrentUser().id, SizeIs(36));
    AdKit().revenuePerAd = 0.25;
    AttributionKit().OnAdRevenue.Subscribe(scope, [this](const IAttributionKit::AdRevenue& paid) {
        reports.push_back(fmt::format("attribution {} {}", paid.revenue, paid.currency));
        EXPECT_THAT(paid.partnerParameters, Contains(Pair("Placement", "gold_240")));
    });
    AnalyticsKit().OnAdRevenue.Subscribe(scope, [this](const IAnalyticsKit::AdRevenue& paid) {
        reports.push_back(fmt::format("analytics {} {}", paid.revenue, paid.placementName));
    });

    // The placement name must reach both revenue reports and the watched event.
    ads.ShowRewarded("gold_240", [this] { reports.push_back("granted"); });
    RunFor(LocalAdKit::AdSeconds);
    ui.Tap("PlaceholderAd/Creative");
    ui.Tap("PlaceholderAd/Close");
    RunFor(0.5f);
    const auto is = [](const char* state) { return State("rewarded", state); };
    // Revenue is reported as soon as the ad is displayed. The reward waits for the close: the tap
    // on the creative comes after the full running time, yet its click is listed before watched
    // and granted. Once the ad is hidden the next one is loaded.
    EXPECT_THAT(reports,
                ElementsAre(is("loaded"), is("displayed"), is("paid"), "attribution 0.25 USD",
                            "analytics 0.25 gold_240", AllOf(StartsWith("ad_revenue"), HasSubstr("\"rewarded\"")),
                            is("clicked"), AllOf(is("watched"), HasSubstr("gold_240")), "granted", is("hidden"),
                            is("loaded")));
}

TEST_F(Services, FailedLoadsBackOffUntilOneSucceeds)
{
    AdKit().failLoads = true;
    std::vector<float> failures;
    // Subscribed before the ads start, so that the first failure is in the list; waitBefore needs
    // an earlier entry to measure from.
    AdKit().OnNotice.Subscribe(scope, [&](const AdNotice& notice) {
        if (notice.state == AdState::LoadFailed)
            failures.push_back(Time::UnscaledNow());
    });
    // Gives the pause before the failure of that index. The time the kit takes to answer is
    // subtracted, as it belongs to the load and not to the wait. The limit of 70 seconds leaves
    // room for the longest pause.
    const auto waitBefore = [&](std::size_t failure) {
        EXPECT_TRUE(RunUntil([&] { return failures.size() > failure; }, 70));
        return failures.at(failure) - failures[failure - 1] - LocalAdKit::AnswerSeconds;
    };
    Ads::AdsService& ads = StartAds();
    // The wait doubles from 2 seconds and stays at 64.
    for (const float expected : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_NEAR(waitBefore(failures.size()), expected, 0.1f);

    AdKit().failLoads = false;
    // Asking for an ad that is not there pays nothing but starts a load at once, so one is ready
    // within a second and not after the 64 that were due.
    ads.ShowRewarded("x", [] { ADD_FAILURE() << "paid without an ad"; });
    EXPECT_TRUE(WasLogged("[Ads] Rewarded not ready"));
    ASSERT_TRUE(RunUntil([&] { return ads.IsRewardedReady(); }, 1));
    // The ad already loaded stays ready; the switches affect its display and the loads after it.
    AdKit().failLoads = AdKit().failDisplays = true;
    ads.ShowRewarded("x", [] { ADD_FAILURE() << "paid for a broken ad"; });
    EXPECT_THAT(reports.back(), State("rewarded", "display_failed"));
    // The next failure is the reload right after the broken display, so the one after that is
    // measured. Its wait is 2 seconds again, because the successful load has reset the doubling.
    EXPECT_NEAR(waitBefore(failures.size() + 1), 2, 0.1f);
}

TEST_F(Services, AnInterstitialAlwaysRunsItsCloseActionOnce)
{
    Ads::AdsService& ads = StartAds();
    TakeReports();
    const auto show = [&] {
        ads.ShowInterstitial("break", [this] { reports.push_back("closed"); });
        RunFor(0.5f);
    };
    const auto is = [](const char* state) { return State("interstitial", state); };
    // Nothing is loaded yet: the close action runs at once so that the game can go on, and the
    // load it set off ends after it.
    show();
    EXPECT_THAT(TakeReports(), ElementsAre("closed", is("loaded")));
    show();
    EXPECT_FALSE(ui.Shows("reward"));
    ui.Tap("PlaceholderAd/Close");
    RunFor(0.5f);
    EXPECT_THAT(TakeReports(),
                ElementsAre(is("displayed"), StartsWith("ad_revenue"), is("hidden"), "closed", is("loaded")));
    // A display that fails must also run the action, once, and load the next ad.
    AdKit().failDisplays = true;
    show();
    EXPECT_THAT(TakeReports(), ElementsAre(is("display_failed"), "closed", is("loaded")));
}

TEST_F(Services, TheBannerIsMadeOnceAndComesAndGoes)
{
    Ads::AdsService& ads = StartAds();
    TakeReports();
    ads.ShowBanner();
    // The second call must not make another banner, so a single load is reported.
    ads.ShowBanner();
    RunFor(0.5f);
    Screenshot("ad_banner");
    ui.Tap("PlaceholderBanner/Strip");
    ads.HideBanner();
    EXPECT_FALSE(ui.IsVisible("Strip"));
    EXPECT_THAT(reports, ElementsAre(State("banner", "loaded"), StartsWith("ad_revenue"), State("banner", "clicked")));
}

TEST_F(Services, AnAdLeavesThePauseAsTheGameLastSetIt)
{
    Ads::AdsService& ads = StartAds();
    // While the ad is up the game stays paused, and what the game sets meanwhile is kept for
    // later. With false it sets the pause again and is still paused after the close; with true it
    // lifts the pause, which takes effect only when the ad closes.
    for (const bool pauseEndsBeneathIt : {false, true}) {
        Time::SetPaused(true);
        ads.ShowRewarded("x", {});
        Time::SetPaused(!pauseEndsBeneathIt);
        RunFor(0.5f);
        EXPECT_TRUE(Time::IsPaused());
        ui.Tap("PlaceholderAd/Close");
        EXPECT_EQ(Time::IsPaused(), !pauseEndsBeneathIt);
        // Gives the next rewarded ad time to load before the second round shows it.
        RunFor(0.5f);
    }
}

} // namespace
} // namespace Testing
