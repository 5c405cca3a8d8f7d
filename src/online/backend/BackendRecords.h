#pragma once

#include "engine/core/Json.h"

#include <string>
#include <vector>

/// The bodies that travel to and from the backend; a field's name is its JSON key. ToJson writes every field, in order.
/// FromJson ignores unknown keys, leaves missing and null ones at their defaults, and throws JsonError for a wrong
/// type.
namespace Quillmore::Backend::BackendApi {

struct AuthGuestRequest {
    std::string deviceId;
    std::string gameId;

    Engine::Json ToJson() const;
};

struct AuthGuestResponse {
    std::string userId;
    std::string accessToken;
    bool isNewUser = false;

    static AuthGuestResponse FromJson(const Engine::Json& json);
};

struct UserStatusResponse {
    bool hasUnclaimedRewards = false;

    static UserStatusResponse FromJson(const Engine::Json& json);
};

struct UserInfoResponse {
    std::string name;

    static UserInfoResponse FromJson(const Engine::Json& json);
};

struct ChangeNameRequest {
    std::string name;

    Engine::Json ToJson() const;
};

struct UpdateAttributesRequest {
    std::string gameBundleID;
    std::string gameVersion;
    std::string installerName;
    std::string adjustID;
    std::string appMetricaID;
    std::string gpsADID;
    std::string idfa;
    std::string idfv;
    int level = 0;
    int playtime = 0;
    int rewardedWatchTimes = 0;

    Engine::Json ToJson() const;
};

struct RewardSetClaimedRequest {
    std::string rewardId;

    Engine::Json ToJson() const;
};

struct RewardItem {
    std::string sku;
    double quantity = 0;
    std::vector<RewardItem> nestedItems;

    static RewardItem FromJson(const Engine::Json& json);
};

/// One entry of the inbox. Its items are what the rest of the game calls a Reward.
struct Reward {
    std::string rewardId;
    std::string reason;
    std::string source;
    std::vector<RewardItem> items;

    static Reward FromJson(const Engine::Json& json);
};

struct RewardGetAllUnclaimedResponse {
    std::vector<Reward> rewards;

    static RewardGetAllUnclaimedResponse FromJson(const Engine::Json& json);
};

struct Product {
    std::string productSku;
    std::string googlePlaySku;
    std::string appStoreSku;
    std::string ruStoreSku;
    std::string productType;
    std::vector<RewardItem> rewards;

    static Product FromJson(const Engine::Json& json);
};

struct ProductsGetResponse {
    std::vector<Product> products;

    static ProductsGetResponse FromJson(const Engine::Json& json);
};

} // namespace Quillmore::Backend::BackendApi
