/*
 * Maps each backend operation to its path and chooses how the answer is read. ReadAs makes a
 * record of the body, IgnoreAnswer drops it, and the flags and tests pass the text through.
 * Products, flags and tests are fetched with SendGetRaw, and the other operations are posted.
 */
#include "online/backend/Endpoints.h"

#include "online/backend/BackendApi.h"

namespace Quillmore::Backend::BackendApi {

using Engine::Task;

namespace {

constexpr std::nullopt_t NoBody = std::nullopt;

// Only the text of a good answer is dropped. The request is still awaited, so its failure reaches
// the caller.
Task<> IgnoreAnswer(Task<std::string> request)
{
    co_await request;
}

} // namespace

Task<std::optional<AuthGuestResponse>> Auth::GuestLogin(const AuthGuestRequest& body)
{
    // The login is the one request with ReAuth::Off, since otherwise a login could itself call for
    // a login.
    return ReadAs<AuthGuestResponse>(SendPost("/api/auth/guest", body.ToJson(), ReAuth::Off));
}

Task<> User::GetId()
{
    return IgnoreAnswer(SendPost("/api/user/id", NoBody));
}

Task<std::optional<UserStatusResponse>> User::GetStatus()
{
    return ReadAs<UserStatusResponse>(SendPost("/api/user/status", NoBody));
}

Task<> User::ChangeName(const ChangeNameRequest& body)
{
    // This is not a coroutine, so ToJson runs during the call itself and not when the task is
    // awaited.
    return IgnoreAnswer(SendPost("/api/user/change-name", body.ToJson()));
}

Task<std::optional<UserInfoResponse>> User::GetInfo()
{
    return ReadAs<UserInfoResponse>(SendPost("/api/user/info", NoBody));
}

Task<> User::UpdateAttributes(const UpdateAttributesRequest& body)
{
    return IgnoreAnswer(SendPost("/api/user/update-attributes", body.ToJson()));
}

Task<> Rewards::CreateTest()
{
    return IgnoreAnswer(SendPost("/api/rewards/create-test", NoBody));
}

Task<std::optional<RewardGetAllUnclaimedResponse>> Rewards::GetAllUnclaimed()
{
    return ReadAs<RewardGetAllUnclaimedResponse>(SendPost("/api/rewards/get-all-unclaimed", NoBody));
}

Task<> Rewards::SetClaimed(const RewardSetClaimedRequest& body)
{
    return IgnoreAnswer(SendPost("/api/rewards/set-claimed", body.ToJson()));
}

Task<std::optional<ProductsGetResponse>> Products::Get()
{
    return ReadAs<ProductsGetResponse>(SendGetRaw("/api/products/get"));
}

Task<std::string> Flags::Get()
{
    return SendGetRaw("/api/flags/get");
}

Task<std::string> ABTests::Get()
{
    return SendGetRaw("/api/ab-tests/get");
}

} // namespace Quillmore::Backend::BackendApi
