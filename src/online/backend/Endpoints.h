#pragma once

#include "engine/tasks/Task.h"
#include "online/backend/BackendRecords.h"

/// The backend's operations. Each fails as BackendApi's send loop does, and a record is missing when the answer's body
/// is empty. All but the login itself log in when they have to.
namespace Quillmore::Backend::BackendApi {

namespace Auth {
Engine::Task<std::optional<AuthGuestResponse>> GuestLogin(const AuthGuestRequest& body);
}

namespace User {
Engine::Task<> GetId();
Engine::Task<std::optional<UserStatusResponse>> GetStatus();
Engine::Task<> ChangeName(const ChangeNameRequest& body);
Engine::Task<std::optional<UserInfoResponse>> GetInfo();
Engine::Task<> UpdateAttributes(const UpdateAttributesRequest& body);
} // namespace User

namespace Rewards {
Engine::Task<> CreateTest();
Engine::Task<std::optional<RewardGetAllUnclaimedResponse>> GetAllUnclaimed();
Engine::Task<> SetClaimed(const RewardSetClaimedRequest& body);
} // namespace Rewards

namespace Products {
Engine::Task<std::optional<ProductsGetResponse>> Get();
}

/// These two end with the answer's text, unparsed.
namespace Flags {
Engine::Task<std::string> Get();
}

namespace ABTests {
Engine::Task<std::string> Get();
}

} // namespace Quillmore::Backend::BackendApi
