/*
 * Keeps facts about the player and device in Preferences and reports them to the backend. A
 * changed attribute is stored first and then, if asked, triggers Send, which reads the whole set
 * back and posts it.
 */
#include "online/backend/BackendUserAttributes.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "foundation/core/AwaitableEx.h"
#include "online/backend/AdvertisingIdCollector.h"
#include "online/backend/BackendApi.h"
#include "online/backend/Endpoints.h"

namespace Quillmore::Backend::BackendUserAttributes {

using namespace Engine;

template <class T>
T UserAttribute<T>::Value() const
{
    if constexpr (std::is_same_v<T, int>)
        return Preferences::GetInt(Key());
    else
        return Preferences::GetString(Key());
}

template <class T>
void UserAttribute<T>::Set(const T& value, bool autoSendToBackend) const
{
    // An unchanged value is not sent either, even with autoSendToBackend.
    if (value == Value())
        return;
    if constexpr (std::is_same_v<T, int>)
        Preferences::SetInt(Key(), value);
    else
        Preferences::SetString(Key(), value);
    if (autoSendToBackend)
        Send();
}

// The member templates are defined in this source file, so another type of attribute needs its own
// line here to link.
template class UserAttribute<std::string>;
template class UserAttribute<int>;

void Send()
{
    // Before Init nothing is sent, but the stored values go out with the next send after it.
    if (BackendApi::IsInitialized())
        AwaitableEx::Forget(SendAsync());
}

Task<> SendAsync()
{
    // The fields idfa and idfv are not named, so they are sent as empty texts.
    return BackendApi::User::UpdateAttributes({.gameBundleID = Platform::Setting("bundleId"),
                                               .gameVersion = Platform::Version(),
                                               .installerName = Platform::Setting("installerName"),
                                               .adjustID = AdjustAdid.Value(),
                                               .appMetricaID = AppMetricaDeviceId.Value(),
                                               .gpsADID = GpsADID.Value(),
                                               .level = Level.Value(),
                                               .playtime = PlayTimeMinutes.Value(),
                                               .rewardedWatchTimes = RewardedWatchCount.Value()});
}

void CollectDeviceIdentifiers()
{
    // A device without an id reports an empty text, which replaces an id stored earlier; if the
    // lookups fail, that id stays.
    AdvertisingIdCollector::Collect([](const std::string& id) { GpsADID.Set(id); });
}

} // namespace Quillmore::Backend::BackendUserAttributes
