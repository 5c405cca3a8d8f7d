/*
 * Checks how device ids are collected, stored and uploaded with the player's profile, against a
 * scripted backend and replaceable platform kits. Steps with a length move the game's timers,
 * while PumpUntil and Settle run frames of no length so that background work lands without moving
 * them. The tests therefore alternate the two to pin down when a poll, retry or upload happens.
 */
#include "engine/platform/kits/AdvertisingIdKit.h"
#include "engine/platform/kits/AnalyticsKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "online/TestBackend.h"
#include "online/backend/BackendUserAttributes.h"
#include "online/backend/BackendUserAttributesProvider.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace ::testing;
using namespace Quillmore::Backend::BackendUserAttributes;

constexpr const char* UploadPath = "/api/user/update-attributes";

class UserAttributes : public GameTest {
protected:
    /// Looks the advertising id up through this function.
    void CollectWith(IAdvertisingIdKit::Lookup lookup)
    {
        struct Kit final : IAdvertisingIdKit {
            Lookup PrepareLookup() override { return lookup; }
            Lookup lookup;
        };
        const auto kit = std::make_shared<Kit>();
        kit->lookup = std::move(lookup);
        Kits().advertisingId = kit;
        CollectDeviceIdentifiers();
        Settle(*runtime);
    }
};

TEST_F(UserAttributes, EachNewIdUploadsTheWholeProfileAndALaterRunUploadsNothing)
{
    TestBackend backend;
    backend.requiresLogin = false;
    options.settings.Set("backendUrl", backend.Url()).Set("version", "9.9");
    LaunchArena();
    // The ids arrive one at a time, each bringing one more upload. The clock stands still inside
    // PumpUntil, so the one-second step is what lets the next id come.
    for (std::size_t uploads = 1; uploads <= 3; ++uploads) {
        ASSERT_TRUE(PumpUntil(*runtime, [&] { return backend.Calls(UploadPath).size() == uploads; }));
        runtime->Step(1);
    }
    EXPECT_THAT((std::array{AdjustAdid.Value(), AppMetricaDeviceId.Value(), GpsADID.Value()}), Each(SizeIs(36)));
    EXPECT_EQ(backend.Calls(UploadPath).back().body,
              fmt::format(R"({{"gameBundleID":"com.quillmoregames.vardello","gameVersion":"9.9","installerName":"",)"
                          R"("adjustID":"{}","appMetricaID":"{}","gpsADID":"{}","idfa":"","idfv":"",)"
                          R"("level":0,"playtime":0,"rewardedWatchTimes":0}})",
                          AdjustAdid.Value(), AppMetricaDeviceId.Value(), GpsADID.Value()));

    Relaunch();
    RunFor(2);
    // Set with false, the level causes no upload of its own: the count stays at 3, and the 4
    // travels with the next upload, which the play time causes.
    Level.Set(4, false);
    Settle(*runtime);
    EXPECT_THAT(backend.Calls(UploadPath), SizeIs(3));
    PlayTimeMinutes.Set(7);
    ASSERT_TRUE(PumpUntil(*runtime, [&] { return backend.Calls(UploadPath).size() == 4; }));
    EXPECT_THAT(backend.Calls(UploadPath).back().body, HasSubstr(R"("level":4,"playtime":7,)"));
}

TEST_F(UserAttributes, AnIdIsAskedForThirtyTimesAndNoMore)
{
    // With 30 silent polls the kit wakes after thirty one-second steps, too late, and the id stays
    // empty. With 29 it wakes just before the thirtieth, which still stores it.
    for (const auto& [silentPolls, isStored] : {std::pair{30, false}, {29, true}}) {
        Restart();
        Vardello::Mediation::IAP::BackendUserAttributesProvider::StartPolling();
        for (int poll = 0; poll < 32; ++poll) {
            if (poll == silentPolls)
                Kits().analytics->Activate({.apiKey = "late"});
            runtime->Step(1);
        }
        EXPECT_EQ(!AppMetricaDeviceId.Value().empty(), isStored) << silentPolls;
    }
}

TEST_F(UserAttributes, TheAdvertisingIdIsLowerCasedAndClearedWhenThereIsNone)
{
    // An empty function and one that returns nothing both count as having no id. Each round stores
    // an id first, so that the clearing shows.
    for (const auto& none : {IAdvertisingIdKit::Lookup(), IAdvertisingIdKit::Lookup([] { return std::nullopt; })}) {
        CollectWith([] { return "AB-12"; });
        EXPECT_EQ(GpsADID.Value(), "ab-12");
        CollectWith(none);
        EXPECT_EQ(GpsADID.Value(), "");
    }
}

TEST_F(UserAttributes, AFailingLookupIsTriedFourTimesTenSecondsApart)
{
    ExpectError("no services");
    GpsADID.Set("kept");
    // The lookup shares ownership of the counter, so it stays valid however long the kit keeps the
    // function.
    const auto attempts = std::make_shared<std::atomic<int>>();
    CollectWith([attempts]() -> std::string {
        ++*attempts;
        throw std::runtime_error("no services");
    });
    // The first attempt is made at 0 s, within CollectWith. The steps then reach 9.9, 10, 20, 30
    // and 90 s, with 1, 2, 3, 4 and still 4 attempts.
    for (const auto& [seconds, expected] : {std::pair{9.9, 1}, {0.1, 2}, {10, 3}, {10, 4}, {60, 4}}) {
        runtime->Step(seconds);
        Settle(*runtime);
        EXPECT_EQ(*attempts, expected);
    }
    // A failed lookup leaves the stored id alone, unlike one that finds none.
    EXPECT_EQ(GpsADID.Value(), "kept");
}

} // namespace
} // namespace Testing
