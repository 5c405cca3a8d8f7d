/*
 * Checks the lifetime, event, service, asset, timer and scene helpers, mostly by letting callbacks
 * append to a string and comparing the order in which they ran. Disposers are the common thread:
 * subscriptions and service registrations are bound to one and end with it. Errors that the
 * helpers log instead of throwing are announced with ExpectError before the step that raises them.
 */
#include "engine/scene/Scenes.h"
#include "foundation/core/EventStream.h"
#include "foundation/core/Services.h"
#include "foundation/util/DebugTimer.h"
#include "foundation/util/LifetimeExtensions.h"
#include "foundation/util/PreloadedAssetCache.h"
#include "support/EngineTest.h"

#include <thread>

namespace Quillmore {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using CoreTest = Testing::EngineTest;

TEST_F(CoreTest, DisposerRunsEverythingOnceInReverseIncludingWhatIsAddedWhileItEnds)
{
    ExpectError("broken entry");
    std::string order;
    DisposerSource source;
    const Disposer disposer = source.GetDisposer();
    // The opening runs at once and its closing is the oldest entry, so '<' and '>' enclose
    // everything else in the string.
    disposer.Acquire([&] { order += '<'; }, [&] { order += '>'; });
    disposer.Child().GetDisposer().OnDispose([&] { order += 'c'; });
    // Children that have already ended must add nothing when the parent ends later.
    for (int i = 0; i < 20; ++i)
        disposer.Child().Dispose();
    // An entry that throws is logged, and the older ones, 'c' and '>', still run.
    disposer.OnDispose([] { throw std::runtime_error("broken entry"); });
    disposer.OnDispose([&] {
        // Called from inside the disposal, this returns without running the remaining entries;
        // otherwise 'c' would come before 'L'.
        source.Dispose();
        // Added while the source is ending, this entry still runs, ahead of the older ones that
        // are left.
        disposer.OnDispose([&] { order += 'L'; });
    });
    disposer.OnDispose([&] { order += 'b'; });

    source.Dispose();
    source.Dispose();

    // An ended disposer refuses before it opens anything, so no '!' reaches the string.
    EXPECT_THROW(disposer.Acquire([&] { order += '!'; }, [] {}), ObjectDisposedError);
    EXPECT_EQ(order, "<bLc>");
}

TEST_F(CoreTest, ComponentsDisposerEndsWithItAndLetsGoOfWhatItKept)
{
    Component& component = SceneObject::Create("Owner").Add<Component>();
    const auto kept = std::make_shared<int>();
    Disposer::Of(&component).KeepAlive(kept);
    EXPECT_EQ(kept.use_count(), 2);

    component.DestroyNow();
    EXPECT_EQ(kept.use_count(), 1);
    // The disposer can still be asked for after the destruction, and it reports that it has ended.
    EXPECT_TRUE(Disposer::Of(&component).IsDisposed());
}

TEST_F(CoreTest, StreamToleratesSubscribersThatFailLeaveJoinAndRaise)
{
    ExpectError("broken subscriber");
    EventSource<int> source;
    const Disposer always = Disposer::WhileAppRunning();
    std::string log;
    const auto note = [&log](char name) { return [&log, name](int raise) { log += name + std::to_string(raise); }; };
    DisposerSource leaver;
    // Raise 1 removes 'b', adds 'd' and raises 2 from within. The inner raise reaches 'c' and 'd'
    // first (c2d2), then the outer one goes on with 'c' alone (c1), as 'd' joined too late for it.
    // On raises 2 and 3 this subscriber throws, which is logged and does not keep the others from
    // being called.
    source.Stream().Subscribe(always, [&](int raise) {
        if (raise != 1)
            throw std::runtime_error("broken subscriber");
        leaver.Dispose();
        source.Stream().Subscribe(always, note('d'));
        source.Invoke(2);
    });
    leaver = source.Stream().SubscribeManual(note('b'));
    source.Stream().Subscribe(always, note('c'));

    source.Invoke(1);
    source.Invoke(3);

    EXPECT_EQ(log, "c2d2c1c3d3");
}

// The co_return makes this a coroutine, so the exception of the first three attempts comes out
// where the task is awaited. The vector is held by reference and has to outlive the task.
Task<int> SucceedOnFourthAttempt(std::vector<float>& attemptTimes)
{
    attemptTimes.push_back(Time::UnscaledNow());
    if (attemptTimes.size() < 4)
        throw std::runtime_error("server busy");
    co_return 42;
}

Task<> Fetch(std::vector<float>& attemptTimes, int& result)
{
    const auto attempt = [&attemptTimes] { return SucceedOnFourthAttempt(attemptTimes); };
    // The pauses double from 0.5 s up to the cap of 1.5 s: 0.5, 1, then 1.5 instead of 2. The
    // attempts therefore fall at 0, 0.5, 1.5 and 3 s.
    result = co_await AwaitableEx::Retry(attempt, 0.5f, 1.5f);
    co_await AwaitableEx::Retry(AwaitableEx::Completed);
}

TEST_F(CoreTest, AsyncSubscriberRetriesWithADoublingCappedPauseWhileTheGameIsPaused)
{
    ExpectError("server busy");
    // The waits have to run on unscaled time, or a paused game would never reach the second
    // attempt.
    Time::SetPaused(true);
    std::vector<float> times;
    int result = 0;
    EventSource<> source;
    source.Stream().SubscribeAsync(Disposer::WhileAppRunning(), [&] { return Fetch(times, result); });

    source.Invoke();

    ASSERT_TRUE(RunUntil([&] { return result == 42; }));
    EXPECT_THAT(times, ElementsAre(0, FloatNear(0.5f, 0.06f), FloatNear(1.5f, 0.06f), FloatNear(3, 0.06f)));
}

struct Mailbox {};

TEST_F(CoreTest, ServiceIsRegisteredOnceForTheLengthOfItsScope)
{
    DisposerSource source;
    const auto mailbox = std::make_shared<Mailbox>();
    // The refused registration leaves the slot free, as the next one succeeds.
    EXPECT_THAT([&] { Services::Register<Mailbox>(source.GetDisposer(), std::make_shared<int>()); },
                ThrowsMessage<std::logic_error>("Service int is not castable to Mailbox"));
    Services::Register<Mailbox>(source.GetDisposer(), mailbox);
    // A second registration is refused even when it brings the same instance.
    EXPECT_THAT([&] { Services::Register<Mailbox>(Disposer(), mailbox); },
                ThrowsMessage<std::logic_error>("Service of type Mailbox already registered"));
    EXPECT_EQ(&Services::Get<Mailbox>(), mailbox.get());

    // The registration ends with the disposer it was made with, although the test itself still
    // holds the mailbox.
    source.Dispose();
    EXPECT_THAT(Services::Get<Mailbox>, ThrowsMessage<std::logic_error>(HasSubstr("::Mailbox not registered")));
}

TEST_F(CoreTest, BracketClosesOnceEvenAfterAFailedOpeningAndIgnoresAnEndedLifetime)
{
    using Vardello::LifetimeExtensions::Bracket;
    LifetimeController lifetime;
    std::string log;
    const auto open = [&](char name) { log += {'+', name}; };
    const auto close = [&](char name) { log += {'-', name}; };
    const auto fail = [](char) { throw std::runtime_error("no"); };

    Bracket(lifetime, open, close, 'a');
    // A failed opening is still closed, once, and its exception goes on to the caller.
    EXPECT_THROW(Bracket(lifetime, fail, close, 'b'), std::runtime_error);
    lifetime.Dispose();
    // With the lifetime over, neither half runs and nothing is thrown, unlike Disposer::Acquire.
    Bracket(lifetime, open, close, 'c');

    EXPECT_EQ(log, "+a-b-a");
    // The missing opening is reported even though the lifetime has ended, so arguments are checked
    // first.
    EXPECT_THAT([&] { Bracket(lifetime, {}, {}); }, ThrowsMessage<std::invalid_argument>(HasSubstr("opening")));
}

TEST_F(CoreTest, AssetCacheLoadsOnDemandAndRefusesASecondPreload)
{
    ExpectError("'two' is already registered");
    Utilities::AssetCatalog::AddAsset<int>("two", [] { return std::make_shared<int>(2); }, {"numbers"});
    Utilities::AssetCatalog::AddAsset<int>("one", [] { return std::make_shared<int>(1); }, {"numbers"});
    Utilities::AssetCatalog::AddAsset<float>("half", [] { return std::make_shared<float>(0.5f); }, {"numbers"});
    Collections::PreloadedAssetCache<int> cache;

    // Only "two" is cached after this preload. "one" has the same label but comes in at its first
    // Get, while "half" is a float and stays out of a cache of int.
    StartTask(scope, cache.Preload("numbers", true));
    Step(2);
    EXPECT_TRUE(WasLogged("[DT] addressable_cache/numbers done in "));
    EXPECT_THAT(cache.EnumerateCachedPaths(), ElementsAre("two"));
    EXPECT_EQ(*cache.Get("one"), 1);
    EXPECT_THAT(cache.EnumerateCachedPaths(), ElementsAre("two", "one"));
    EXPECT_THAT([&] { cache.Get("half"); }, ThrowsMessage<std::runtime_error>("Asset 'half' not preloaded"));
    // This preload meets "two" in the cache already and logs the error announced at the top.
    StartTask(scope, cache.Preload("numbers"));
}

TEST_F(CoreTest, DebugTimerLeavesOutItsPausesAndLogsOnceThenDoesNothing)
{
    using namespace std::chrono_literals;
    auto timer = Diagnostics::DebugTimer::Create("save", "write");
    timer.Pause();
    const auto paused = timer.Elapsed();
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(timer.Elapsed(), paused);
    timer.Resume();
    std::this_thread::sleep_for(5ms);
    // A sleep may last longer than asked, so only a lower bound can be checked.
    EXPECT_GE(timer.Elapsed(), paused + 5ms);

    timer.Dispose();
    timer.Dispose();
    // After the end a timer can't be started again: it logs no second line and its elapsed time
    // reads zero.
    timer.Resume();
    EXPECT_EQ(CountLogged("[DT] save/write done in "), 1);
    EXPECT_EQ(timer.Elapsed(), Diagnostics::DebugTimer::Duration{});
    Diagnostics::DebugTimer::Create("save", "quiet").Dispose(false);
    EXPECT_FALSE(WasLogged("[DT] save/quiet"));
}

TEST_F(CoreTest, SceneKeyMustStandForExactlyOneScene)
{
    using namespace Utilities;
    ExpectError("Failed to load scene 'places'");
    for (const char* name : {"dojo", "street"}) {
        Scenes::Register({name, [](SceneObject&) {}});
        AssetCatalog::AddScene(name, {"places"});
    }

    StartTask(scope, AssetKeyUtils::LoadSceneAsync("dojo"));
    // "places" is a label shared by both scenes, so it names no single one. The load is refused
    // with an error and "dojo" stays current.
    StartTask(scope, AssetKeyUtils::LoadSceneAsync("places"));
    Step(2);

    EXPECT_EQ(Scenes::CurrentName(), "dojo");
}

} // namespace
} // namespace Quillmore
