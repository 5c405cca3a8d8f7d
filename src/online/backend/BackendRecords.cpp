/*
 * Converts between the backend's JSON and plain records. The FromJson functions go through a few
 * readers that share one lookup, Member, which treats a missing value and a null one alike. Lists
 * are read by calling FromJson on their elements, so nested records need no code of their own. The
 * ToJson functions list their keys by hand, and those must match what the backend expects.
 */
#include "online/backend/BackendRecords.h"

#include <limits>

namespace Quillmore::Backend::BackendApi {

using Engine::Json;

namespace {

/// Null for a member that is missing or null.
const Json* Member(const Json& record, std::string_view key)
{
    // An answer of the wrong shape, such as a list, fails here instead of passing as a record full
    // of defaults.
    if (!record.IsObject())
        throw Engine::JsonError("expected an object");
    // The result points into record and is valid only as long as that lives.
    const Json* member = record.Find(key);
    return member && !member->IsNull() ? member : nullptr;
}

std::string ReadText(const Json& record, std::string_view key)
{
    const Json* member = Member(record, key);
    return member ? member->AsString() : std::string();
}

bool ReadFlag(const Json& record, std::string_view key)
{
    const Json* member = Member(record, key);
    return member && member->AsBool();
}

double ReadNumber(const Json& record, std::string_view key)
{
    const Json* member = Member(record, key);
    if (!member)
        return 0;
    // JSON has no such numbers, so writers spell them as texts. One of them must not fail a whole list.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (*member == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    // Other texts go on to AsDouble, so "5" in quotes is a wrong type and not the number 5.
    return *member == "Infinity" ? infinity : *member == "-Infinity" ? -infinity : member->AsDouble();
}

// A missing list reads as an empty one. An element that cannot be read throws, and the list read
// so far is lost with it.
template <class Record>
std::vector<Record> ReadList(const Json& record, std::string_view key)
{
    std::vector<Record> list;
    if (const Json* member = Member(record, key))
        for (const Json& item : member->AsArray())
            list.push_back(Record::FromJson(item));
    return list;
}

} // namespace

Json AuthGuestRequest::ToJson() const
{
    return Json::Object{{"deviceId", deviceId}, {"gameId", gameId}};
}

AuthGuestResponse AuthGuestResponse::FromJson(const Json& json)
{
    // The values are matched to the fields by position, here and in the other FromJson functions.
    // Swapping two texts would still compile, so the order must follow the struct's declaration.
    return {ReadText(json, "userId"), ReadText(json, "accessToken"), ReadFlag(json, "isNewUser")};
}

UserStatusResponse UserStatusResponse::FromJson(const Json& json)
{
    return {ReadFlag(json, "hasUnclaimedRewards")};
}

UserInfoResponse UserInfoResponse::FromJson(const Json& json)
{
    return {ReadText(json, "name")};
}

Json ChangeNameRequest::ToJson() const
{
    return Json::Object{{"name", name}};
}

Json UpdateAttributesRequest::ToJson() const
{
    // Fields that the caller left unset are sent too, as empty texts or zeros.
    return Json::Object{{"gameBundleID", gameBundleID},
                        {"gameVersion", gameVersion},
                        {"installerName", installerName},
                        {"adjustID", adjustID},
                        {"appMetricaID", appMetricaID},
                        {"gpsADID", gpsADID},
                        {"idfa", idfa},
                        {"idfv", idfv},
                        {"level", level},
                        {"playtime", playtime},
                        {"rewardedWatchTimes", rewardedWatchTimes}};
}

Json RewardSetClaimedRequest::ToJson() const
{
    return Json::Object{{"rewardId", rewardId}};
}

RewardItem RewardItem::FromJson(const Json& json)
{
    // Calls itself through ReadList, as deep as the JSON goes. A "box" whose nestedItems hold a
    // "gem" with quantity 5 becomes one item with one nested item, whose own list is empty.
    return {ReadText(json, "sku"), ReadNumber(json, "quantity"), ReadList<RewardItem>(json, "nestedItems")};
}

Reward Reward::FromJson(const Json& json)
{
    return {ReadText(json, "rewardId"), ReadText(json, "reason"), ReadText(json, "source"),
            ReadList<RewardItem>(json, "items")};
}

RewardGetAllUnclaimedResponse RewardGetAllUnclaimedResponse::FromJson(const Json& json)
{
    return {ReadList<Reward>(json, "rewards")};
}

Product Product::FromJson(const Json& json)
{
    return {ReadText(json, "productSku"), ReadText(json, "googlePlaySku"), ReadText(json, "appStoreSku"),
            ReadText(json, "ruStoreSku"), ReadText(json, "productType"),   ReadList<RewardItem>(json, "rewards")};
}

ProductsGetResponse ProductsGetResponse::FromJson(const Json& json)
{
    return {ReadList<Product>(json, "products")};
}

} // namespace Quillmore::Backend::BackendApi
