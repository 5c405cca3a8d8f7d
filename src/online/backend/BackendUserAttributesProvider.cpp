/*
 * Gathers the analytics and attribution ids into the stored profile by polling. Each attempt
 * copies the analytics id if there is one by then and, while no attribution id is stored, starts a
 * detached request whose answer StoreAttributionId writes later. The loop stops once both ids are
 * stored or its attempts run out.
 */
#include "online/backend/BackendUserAttributesProvider.h"

#include "engine/platform/kits/AnalyticsKit.h"
#include "engine/platform/kits/AttributionKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "foundation/Prelude.h"
#include "foundation/core/AwaitableEx.h"
#include "online/backend/BackendUserAttributes.h"

namespace Vardello::Mediation::IAP::BackendUserAttributesProvider {

namespace Attributes = Quillmore::Backend::BackendUserAttributes;
using Quillmore::AwaitableEx::Forget;

namespace {

Task<> StoreAttributionId()
{
    const std::string id = co_await Kits().attribution->RequestDeviceId();
    if (!id.empty())
        Attributes::AdjustAdid.Set(id);
}

Task<> Poll()
{
    for (int attempt = 0; attempt < PollAttempts; ++attempt) {
        // The wait comes first: with 30 attempts one second apart, the first try is made about a
        // second after the start and the last about 30 seconds after it.
        co_await Delay(PollIntervalSec, Clock::Unscaled);
        TryUpdate();
        if (HasAllAttributes())
            co_return;
    }
}

} // namespace

void StartPolling()
{
    Attributes::CollectDeviceIdentifiers();
    Forget(Poll());
}

void TryUpdate()
{
    if (const std::string id = Kits().analytics->DeviceId(); !id.empty())
        Attributes::AppMetricaDeviceId.Set(id);
    // Until an answer is stored, each poll starts another request; a second answer with the same
    // id changes nothing in Set.
    if (Attributes::AdjustAdid.Value().empty())
        Forget(StoreAttributionId());
}

bool HasAllAttributes()
{
    return !Attributes::AppMetricaDeviceId.Value().empty() && !Attributes::AdjustAdid.Value().empty();
}

} // namespace Vardello::Mediation::IAP::BackendUserAttributesProvider
