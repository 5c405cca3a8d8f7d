/*
 * Drives the backend client against small local servers and checks what goes over the wire: login,
 * retries, timeouts, paths and bodies. Finish runs a request to its end, stepping the clock so
 * that retry waits pass, and turns an exception into the text in failure. Tests about timing start
 * the task themselves and move the clock by hand. A scripted server gives its answers in order and
 * repeats the last one, so a single scripted error can fail each attempt.
 */
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "online/TestBackend.h"
#include "online/backend/BackendApi.h"
#include "online/backend/Endpoints.h"
#include "online/backend/ProductCatalogue.h"
#include "online/backend/RewardItemMapper.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quillmore::Backend;
using namespace BackendApi;
using namespace ::testing;

constexpr const char* StatusPath = "/api/user/status";

class BackendClient : public EngineTest {
protected:
    // The extra slashes must not reach the requests: the tests expect paths with a single leading
    // slash.
    BackendClient() { Init("gm_test", false, backend.Url() + "//"); }

    /// Runs the task to its end, skipping over its waits. A failure leaves its message in `failure`.
    template <class T>
    std::optional<T> Finish(Task<T> task)
    {
        std::optional<T> result;
        Finish(Keep(std::move(task), &result));
        return result;
    }

    // Stepping inside the condition lets game time pass while the real network answers; without it
    // a retry would wait for ever.
    void Finish(Task<> task)
    {
        failure.clear();
        const TaskHandle handle = StartTask(scope, Catch(std::move(task)));
        EXPECT_TRUE(PumpUntil(*runtime, [&] {
            Step();
            return !handle.IsRunning();
        }));
    }

    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const TestBackend::Call& call : backend.Calls())
            paths.push_back(call.path);
        return paths;
    }

    template <class T>
    static Task<> Keep(Task<T> task, std::optional<T>* result)
    {
        // The task is taken by value so that it lives in the coroutine's frame for as long as it
        // is awaited; the result belongs to the caller, which waits for the end.
        result->emplace(co_await task);
    }

    Task<> Catch(Task<> task)
    {
        try {
            co_await task;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }

    TestBackend backend;
    std::string failure;
};

TEST_F(BackendClient, LogsInAsAGuestAfterA401AndKeepsTheTokenToItself)
{
    // A blank stored id counts as none, so a new one in the form of a UUID is made and saved.
    Preferences::SetString(DeviceIdPrefsKey, "   ");
    backend.Script(StatusPath, {{200, R"({"hasUnclaimedRewards": true, "extra": 1})"}});
    EXPECT_TRUE(Finish(User::GetStatus()).value().value().hasUnclaimedRewards);

    // The server refuses the first call for want of a token; the client logs in and repeats the
    // same request. Neither of the first two calls may carry an authorization header.
    ASSERT_THAT(Paths(), ElementsAre(StatusPath, TestBackend::LoginPath, StatusPath));
    const auto calls = backend.Calls();
    const std::string id = GuestDeviceId();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(calls[1].body, R"({"deviceId":")" + id + R"(","gameId":"gm_test"})");
    EXPECT_FALSE(calls[0].authorization || calls[1].authorization);
    EXPECT_EQ(calls[2].authorization, std::string("Bearer ") + TestBackend::Token);
    EXPECT_EQ(UserId(), "u1");
    EXPECT_THROW(SetGuestDeviceId("other"), std::logic_error);

    // The device id outlives a restart, but the token may appear neither in the log nor in the
    // preferences file. The client itself has to be initialised again before it takes a request.
    Restart();
    EXPECT_EQ(GuestDeviceId(), id);
    EXPECT_FALSE(WasLogged(TestBackend::Token));
    EXPECT_THAT(*Files::Read(options.dataFolder / "preferences.json"), Not(HasSubstr(TestBackend::Token)));
    Finish(User::GetId());
    EXPECT_EQ(failure, "BackendApi request cannot be created before initialization");
}

TEST_F(BackendClient, RetriesAtOnceAndThenAfterAQuarterOfASecondEvenWhilePaused)
{
    backend.requiresLogin = false;
    backend.Script("/api/user/id", {{500}});
    Time::SetPaused(true);
    StartTask(scope, Catch(User::GetId()));
    ASSERT_TRUE(PumpUntil(*runtime, [&] { return backend.Calls().size() == 2; }));
    // Gives a third call that came too early the chance to arrive before the count is checked.
    Settle(*runtime);
    runtime->Step(0.24);
    Settle(*runtime);
    EXPECT_EQ(backend.Calls().size(), 2u);

    // 0.24 and 0.01 make up the quarter second. The game is paused all the while, so the wait must
    // not run on game time.
    runtime->Step(0.01);
    ASSERT_TRUE(PumpUntil(*runtime, [&] { return !failure.empty(); }));
    EXPECT_EQ(failure, "[500] HTTP 500");
    EXPECT_EQ(backend.Calls().size(), 3u);
}

TEST_F(BackendClient, GivesUpAsTheAnswersDemand)
{
    const TestBackend::Answer login{200, R"({"accessToken": "t"})"};
    // Attempts count the status calls, logins the login calls. A 401 earns a new login and another
    // try, so three attempts need two logins. A 404 or an unreadable body is final, while a
    // redirect is not followed but tried again. A login refused with 401 ends it at once; one that
    // meets a 503 is itself tried three times, with the status asked only once.
    const struct {
        TestBackend::Answer status, login;
        std::size_t attempts, logins;
        std::string failure;
    } cases[] = {
        {{401}, login, 3, 2, "[401]"},
        {{404}, login, 1, 0, "[404]"},
        {{302}, login, 3, 0, "[302]"},
        {{401}, {401}, 1, 1, "[401]"},
        {{401}, {503}, 1, 3, "[503]"},
        {{401}, {200, ""}, 1, 1, "without a record"},
        {{401}, {200, R"({"accessToken": "a\r\nX-Evil: 1"})"}, 1, 1, "control character"},
        {{401}, {200, R"({"accessToken": "s3cret)"}, 1, 1, "parse error"},
        {{200, "<html>"}, login, 1, 0, "parse error"},
        {{200, "[]"}, login, 1, 0, "expected"},
        {{200, R"({"hasUnclaimedRewards": "yes"})"}, login, 1, 0, "expected"},
        {{200, std::string(100'000, '[')}, login, 1, 0, "nested too deeply"},
        {{200, std::string(5 << 20, ' ')}, login, 3, 0, "[0] The answer is too long"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.failure);
        TestBackend server;
        // Leaves the refusals to the scripted answers alone.
        server.requiresLogin = false;
        server.Script(StatusPath, {each.status});
        server.Script(TestBackend::LoginPath, {each.login});
        Init("gm_test", false, server.Url());
        Finish(User::GetStatus());
        // A parse error may not quote the body it failed on, since that can hold a token, as in
        // the row with the cut-off login answer.
        EXPECT_THAT(failure, AllOf(HasSubstr(each.failure), Not(HasSubstr("s3cret"))));
        EXPECT_EQ(server.Calls(StatusPath).size(), each.attempts);
        EXPECT_EQ(server.Calls(TestBackend::LoginPath).size(), each.logins);
    }
}

TEST_F(BackendClient, AResetGarbageOrACutAnswerIsAFailedAttempt)
{
    // A connection closed without a word, bytes that are not HTTP, and two bytes of a promised 99.
    // The code in brackets is 0 for all three, even though the last one began with a 200.
    for (const char* reply : {"", "\x01\x02 not http", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}"}) {
        const RogueServer server(reply);
        Init("gm_test", false, server.Url());
        Finish(User::GetStatus());
        EXPECT_THAT(failure, StartsWith("[0] "));
        EXPECT_EQ(server.Connections(), 3);
    }
}

TEST_F(BackendClient, AServerThatHangsTimesOutInTwoSecondsWhileFramesGoOn)
{
    backend.requiresLogin = false;
    backend.Hold("/api/user/id");
    // The timeout runs on real time, so it is measured with the steady clock and not with the
    // engine's. The second call arrives as soon as the first has timed out.
    const auto start = std::chrono::steady_clock::now();
    const TaskHandle request = StartTask(scope, User::GetId());
    ASSERT_TRUE(PumpUntil(*runtime, [&] { return backend.Calls().size() == 2; }));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_THAT(waited.count(), AllOf(Gt(1.99), Lt(3.5)));
    // Frames kept coming during the two seconds, so the request does not block the main thread.
    EXPECT_GT(Time::FrameCount(), 100);
    EXPECT_TRUE(request.IsRunning());
    // Quits with the second request still held open by the server, which must not hang or fail the
    // shutdown.
    Quit();
}

TEST_F(BackendClient, TalksOnlyToTheWebAndOnlyToATrustedCertificate)
{
    const TestBackend impostor(TestBackend::Security::SelfSigned);
    Init("gm_test", false, impostor.Url());
    Finish(User::GetId());
    EXPECT_THAT(failure, HasSubstr("certificate"));
    // The connection ends at the certificate, before any request is sent.
    EXPECT_THAT(impostor.Calls(), IsEmpty());

    Init("gm_test", false, "file:///etc");
    Finish(SendGetRaw("/passwd"));
    EXPECT_THAT(failure, HasSubstr("protocol"));
}

TEST_F(BackendClient, EachOperationHasItsMethodPathAndBody)
{
    backend.requiresLogin = false;
    backend.Script("/api/user/info", {{200, R"({"name": "Mei"})"}});
    backend.Script("/api/flags/get", {{200, "not { json"}});
    Finish(User::GetId());
    Finish(User::ChangeName({"Зоя \"Z\""}));
    EXPECT_EQ(Finish(User::GetInfo()).value().value().name, "Mei");
    Finish(Rewards::CreateTest());
    // An empty answer gives an empty record, not an exception.
    EXPECT_FALSE(Finish(Rewards::GetAllUnclaimed()).value());
    // Flags come back as raw text and are not parsed, so broken JSON passes through unchanged.
    EXPECT_EQ(Finish(Flags::Get()), "not { json");
    EXPECT_EQ(Finish(ABTests::Get()), "");

    std::vector<std::string> seen;
    for (const TestBackend::Call& call : backend.Calls())
        seen.push_back(call.method + " " + call.path + " " + call.contentType.value_or("-") + call.body);
    EXPECT_THAT(
        seen, ElementsAre("POST /api/user/id -", R"(POST /api/user/change-name application/json{"name":"Зоя \"Z\""})",
                          "POST /api/user/info -", "POST /api/rewards/create-test -",
                          "POST /api/rewards/get-all-unclaimed -", "GET /api/flags/get -", "GET /api/ab-tests/get -"));
}

TEST_F(BackendClient, TheCatalogueIsFetchedUntilItComes)
{
    ExpectError("[404]");
    const std::string catalogue = R"({"products": [
        {"productSku": "a", "googlePlaySku": "g", "appStoreSku": "i", "ruStoreSku": "r", "productType": "nonCONSUMABLE",
         "rewards": [{"sku": "chest", "quantity": 1, "nestedItems": [{"sku": "bag", "nestedItems": [
             {"sku": "gems", "quantity": 2.5, "nestedItems": null}]}]}]},
        {"productType": "1"}, {"productType": "subscription"}, {}]})";
    // The one call to GetProducts below meets the 404, logs it and asks again until the list
    // comes. The later call fetches anew and takes the empty answer as an empty list.
    backend.Script("/api/products/get", {{404}, {200, catalogue}, {200, ""}});

    const auto products = Finish(GetProducts()).value();
    using enum ProductType;
    const auto isA = [](ProductType type) { return Field(&ProductDefinition::productType, type); };
    // The type is read without regard to case, or as a number in text, where 1 is NonConsumable.
    // An unknown or missing type becomes Consumable.
    ASSERT_THAT(products, ElementsAre(isA(NonConsumable), isA(NonConsumable), isA(Consumable), isA(Consumable)));
    const ProductDefinition& first = products[0];
    // Four different letters in one string reveal two shop ids that have changed places.
    EXPECT_EQ(first.productId + first.googlePlaySku + first.appStoreSku + first.ruStoreSku, "agir");
    const RewardItem gems = RewardItemMapper::ToRewardItems(first.rewards).at(0).nestedItems.at(0).nestedItems.at(0);
    EXPECT_EQ(gems.sku, "gems");
    EXPECT_EQ(gems.quantity, 2.5);
    EXPECT_THAT(Finish(GetProducts()).value(), IsEmpty());
}

} // namespace
} // namespace Testing
