#pragma once

#include "engine/core/Json.h"
#include "engine/net/Http.h"

#include <array>
#include <stdexcept>

/// The client of the maker's backend: its address, the guest login, and the loop that every request goes through.
/// It logs nothing; its callers decide what a failure means. The operations themselves are in Endpoints.h.
namespace Quillmore::Backend::BackendApi {

inline constexpr const char* DeviceIdPrefsKey = "bs_id";
/// The unscaled waits before the second and the third, and last, attempt of a request.
inline constexpr std::array RetryDelaysMs{0, 250};
/// Of each attempt, in real seconds.
inline constexpr float TimeoutSeconds = 2;

/// One failed attempt.
class WebRequestException : public std::runtime_error {
public:
    explicit WebRequestException(const Engine::Http::Response& response);

    /// 0 when no answer came.
    int ResponseCode() const { return responseCode; }
    const std::string& Error() const { return error; }

private:
    int responseCode;
    std::string error;
};

/// A request that has failed for good. Its message leaves out the answer's body, so it is safe to log.
class HubApiException : public std::runtime_error {
public:
    explicit HubApiException(WebRequestException lastAttempt);

    int StatusCode() const { return inner.ResponseCode(); }
    bool IsUnauthorized() const;
    const WebRequestException& Inner() const { return inner; }

private:
    WebRequestException inner;
};

/// The settings "backendUrl" and "backendTestUrl"; empty in a build without a backend.
const std::string& DefaultProdBaseURL();
const std::string& DefaultTestBaseURL();

/// A second call replaces the game id and the address, and keeps the login. Throws for an empty game id.
void Init(std::string gameId, bool useTestBackend = false, std::optional<std::string> customBaseUrl = {});
bool IsInitialized();
/// Without a trailing slash.
const std::string& BaseUrl();
const std::string& GameId();
/// Of the last login; empty before the first.
const std::string& UserId();

/// The device's identity as a guest, made and stored on first use.
std::string GuestDeviceId();
/// Throws once the client is initialised.
void SetGuestDeviceId(std::string_view id);

struct Login {
    bool isNewUser = false;
    std::string userId;
};

/// Logs in as a guest. Requests do so by themselves when the backend refuses them.
Engine::Task<Login> Authenticate();

/// Whether a request that is refused with 401 logs in and tries again.
enum class ReAuth { Off, On };

/// Each makes up to three attempts, and ends with the answer's body or fails with HubApiException. An endpoint begins
/// with a slash.
Engine::Task<std::string> SendPost(std::string endpoint, std::optional<Engine::Json> body, ReAuth reAuth = ReAuth::On);
Engine::Task<std::string> SendGetRaw(std::string endpoint, ReAuth reAuth = ReAuth::On);

/// Null for an empty body; throws JsonError for a malformed one.
Engine::Json ParseBody(std::string_view body);

/// The answer of a request as a record; nothing when its body is empty.
template <class Record>
Engine::Task<std::optional<Record>> ReadAs(Engine::Task<std::string> request)
{
    const std::string body = co_await request;
    const Engine::Json json = ParseBody(body);
    co_return json.IsNull() ? std::optional<Record>() : Record::FromJson(json);
}

} // namespace Quillmore::Backend::BackendApi
