/*
 * Sends requests to the backend on behalf of a guest. One shared Client record holds the address,
 * game id, user id and token; Init fills in the first two and Authenticate the others. Both POST
 * and GET go through Send, which builds a request from that record, awaits the answer, and then
 * returns the body, tries again or throws. Init has to come before the first request.
 */
#include "online/backend/BackendApi.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/tasks/Waits.h"
#include "online/backend/Endpoints.h"

#include <fmt/format.h>

namespace Quillmore::Backend::BackendApi {

using namespace Engine;

namespace {

struct Client {
    bool initialized = false;
    std::string baseUrl;
    std::string gameId;
    std::string userId;
    /// Never logged and never stored.
    std::string accessToken;
};

bool IsUnauthorizedError(int status)
{
    return status == 401;
}

bool IsClientError(int status)
{
    return status >= 400 && status < 500;
}

std::string ErrorText(const Http::Response& response)
{
    // Status 0 means that no HTTP answer came, so the transport's own message is used instead.
    return response.status == 0 ? response.error : fmt::format("HTTP {}", response.status);
}

Http::Request CreateRequest(const std::string& method, const std::string& endpoint, const std::optional<Json>& body)
{
    const Client& client = Global<Client>();
    if (!client.initialized)
        throw std::logic_error("BackendApi request cannot be created before initialization");
    Http::Request request{.method = method, .url = client.baseUrl + endpoint, .timeoutSeconds = TimeoutSeconds};
    if (body) {
        request.body = body->Dump();
        request.headers.emplace_back("Content-Type", "application/json");
    }
    // Without a token the header is left out, as in the guest login, which clears the token first.
    if (!client.accessToken.empty())
        request.headers.emplace_back("Authorization", "Bearer " + client.accessToken);
    return request;
}

// Three answers of 503 mean a wait of 0 ms, a wait of 250 ms, then the exception. A 404 throws at
// once. A 401 with ReAuth::On logs in before the next attempt, but on the third attempt it throws
// like the rest. A login that fails ends the request with the login's own exception.
Task<std::string> Send(std::string method, std::string endpoint, std::optional<Json> body, ReAuth reAuth)
{
    for (std::size_t attempt = 0;; ++attempt) {
        // Built afresh each time, for the token of the moment.
        Task<Http::Response> exchange = Http::Send(CreateRequest(method, endpoint, body));
        Http::Response response = co_await exchange;
        if (response.IsSuccess())
            co_return std::move(response.body);

        const bool canRetry = attempt < RetryDelaysMs.size();
        if (canRetry && reAuth == ReAuth::On && IsUnauthorizedError(response.status))
            co_await Authenticate();
        else if (!canRetry || IsClientError(response.status))
            throw HubApiException(WebRequestException(response));
        // The index is in range because an attempt without a delay left has thrown above.
        co_await Delay(RetryDelaysMs[attempt] / 1000.f, Clock::Unscaled);
    }
}

} // namespace

WebRequestException::WebRequestException(const Http::Response& response)
    : runtime_error(fmt::format("[BackendApi] Error {}: {}", ErrorText(response), response.body)),
      responseCode(response.status), error(ErrorText(response))
{
}

// The base class is built before inner, so lastAttempt is still whole when the message reads it.
// Status 503 gives "[503] HTTP 503".
HubApiException::HubApiException(WebRequestException lastAttempt)
    : runtime_error(fmt::format("[{}] {}", lastAttempt.ResponseCode(), lastAttempt.Error())),
      inner(std::move(lastAttempt))
{
}

bool HubApiException::IsUnauthorized() const
{
    return IsUnauthorizedError(StatusCode());
}

const std::string& DefaultProdBaseURL()
{
    return Platform::Setting("backendUrl");
}

const std::string& DefaultTestBaseURL()
{
    return Platform::Setting("backendTestUrl");
}

void Init(std::string gameId, bool useTestBackend, std::optional<std::string> customBaseUrl)
{
    Client& client = Global<Client>();
    client.initialized = true;
    if (gameId.empty())
        throw std::invalid_argument("gameId");
    client.gameId = std::move(gameId);
    // A custom address wins over useTestBackend.
    client.baseUrl = customBaseUrl.value_or(useTestBackend ? DefaultTestBaseURL() : DefaultProdBaseURL());
    // Endpoints bring their own leading slash, so a slash kept here would be doubled in the URL.
    while (client.baseUrl.ends_with('/'))
        client.baseUrl.pop_back();
}

bool IsInitialized()
{
    return Global<Client>().initialized;
}

const std::string& BaseUrl()
{
    return Global<Client>().baseUrl;
}

const std::string& GameId()
{
    return Global<Client>().gameId;
}

const std::string& UserId()
{
    return Global<Client>().userId;
}

std::string GuestDeviceId()
{
    return StoredGuid(DeviceIdPrefsKey);
}

void SetGuestDeviceId(std::string_view id)
{
    // The id is what the guest login sends, so it must stay the same once logins can happen.
    if (IsInitialized())
        throw std::logic_error("GuestDeviceId cannot be changed after initialization");
    Preferences::SetString(DeviceIdPrefsKey, id);
}

Task<Login> Authenticate()
{
    Client& client = Global<Client>();
    // A failed login thus leaves no token behind, while the user id of the previous login stays
    // until a new one succeeds.
    client.accessToken.clear();
    const AuthGuestRequest request{GuestDeviceId(), client.gameId};
    const std::optional<AuthGuestResponse> response = co_await Auth::GuestLogin(request);
    if (!response)
        throw std::runtime_error("[BackendApi] The guest login was answered without a record");
    // The token becomes part of a header line, so it is checked before it is stored.
    if (!Http::IsValidInHeader(response->accessToken))
        throw std::runtime_error("[BackendApi] The guest login's token holds a control character");
    client.accessToken = response->accessToken;
    client.userId = response->userId;
    const Login login{response->isNewUser, response->userId};
    co_return login;
}

Task<std::string> SendPost(std::string endpoint, std::optional<Json> body, ReAuth reAuth)
{
    return Send("POST", std::move(endpoint), std::move(body), reAuth);
}

Task<std::string> SendGetRaw(std::string endpoint, ReAuth reAuth)
{
    return Send("GET", std::move(endpoint), std::nullopt, reAuth);
}

Json ParseBody(std::string_view body)
{
    // Spaces and line breaks alone count as empty too. ReadAs turns the null into nullopt, as it
    // does for a body that is the JSON word null.
    return Trim(body).empty() ? Json() : Json::Parse(body);
}

} // namespace Quillmore::Backend::BackendApi
