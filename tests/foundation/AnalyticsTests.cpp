/*
 * Sends analytics events through a recording sink and compares the text each one arrives as. The
 * sink stands in the IAnalyticsWrapper service slot, so a test sees just what is sent after it
 * registers there. The playtime and install-age tests start UserPlaytimeUpdater, step or restart
 * the engine, and read the totals back through an event.
 */
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/analytics/UserPlaytimeUpdater.h"
#include "foundation/services/TimeService.h"
#include "support/EngineTest.h"

namespace Vardello {
namespace {

using ::testing::ElementsAre;

class AnalyticsTest : public Testing::EngineTest {
protected:
    struct Sink : IAnalyticsWrapper {
        void Send(const Analytics::BaseAnalyticsEvent& event) override
        {
            sent.push_back(event.Name() + event.ToJson());
        }
        std::vector<std::string> sent;
    };

    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
};

TEST_F(AnalyticsTest, EventsReachARegisteredSinkInTheirWireForm)
{
    Analytics::Send(RateUsEvent(5));
    // The event sent before this line has no sink to go to and is dropped, not queued: the list
    // below starts with the enemy event.
    Service<IAnalyticsWrapper>::Set(sink);
    Analytics::Send(EnemyKilledEvent("boss", true));
    Analytics::Send(RewardedEvent("loaded"));
    Analytics::Send(AdRevenueEvent(2, "USD", "banner", "n", "p", "c"));

    EXPECT_THAT(sink->sent,
                ElementsAre(R"(enemy_killed{"unit":"boss","is_boss":true,"playtime_minutes":0,"days_since_install":0})",
                            R"(rewarded{"loaded":""})",
                            R"(ad_revenue{"revenue":2.0,"currency":"USD","ad_type":"banner","network_name":"n",)"
                            R"("placement":"p","creative_id":"c"})"));
}

TEST_F(AnalyticsTest, PlaytimeCountsWhilePausedCapsLongFramesAndGoesOnAfterARestart)
{
    UserPlaytimeUpdater::Bootstrap();
    UserPlaytimeUpdater::Bootstrap();
    TimeService::PauseGame();
    // A frame counts for one second at most, so 59 frames of 5 s give 59. The second Bootstrap
    // must not start a second count.
    for (int frame = 0; frame < 59; ++frame)
        runtime->Step(5);

    Restart();
    Service<IAnalyticsWrapper>::Set(sink);
    // The saved 59 seconds are picked up again, and one more step makes the 60 that raises both
    // events.
    UserPlaytimeUpdater::Bootstrap();
    runtime->Step(1);
    EXPECT_THAT(sink->sent, ElementsAre(R"(playtime_seconds{"seconds":60})", R"(playtime_minutes{"minutes":1})"));
    EXPECT_EQ(RateUsEvent(5).PlaytimeMinutes(), 1);
}

TEST_F(AnalyticsTest, InstallAgeCountsCalendarDays)
{
    // The clock stands at 49 h, 01:00 on 3 January. The first stamp is barely 25 hours old but two
    // dates back, hence 2. A stamp in the future or an unreadable one gives 0.
    const std::pair<const char*, int> cases[] = {{"1970-01-01T23:59:59.0000000Z", 2}, {"1999-01-01", 0}, {"junk", 0}};
    for (const auto& [firstLaunch, days] : cases) {
        Restart();
        Time::SimulateUtcFrom(Time::UtcTime(std::chrono::hours(49)));
        SavableCache::Put("analytics.first_launch_iso", firstLaunch);
        UserPlaytimeUpdater::Bootstrap();
        EXPECT_EQ(RateUsEvent(5).DaysSinceInstall(), days) << firstLaunch;
    }
}

} // namespace
} // namespace Vardello
