/*
 * Fetches the device's advertising id without holding up the caller, and hands it to a callback.
 * TryLookUp makes one attempt, and CollectWithRetries repeats it after a failure.
 */
#include "online/backend/AdvertisingIdCollector.h"

#include "engine/core/Strings.h"
#include "engine/platform/kits/AdvertisingIdKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "engine/tasks/Worker.h"
#include "foundation/core/AwaitableEx.h"

namespace Quillmore::Backend::AdvertisingIdCollector {

using namespace Engine;

namespace {

/// Nothing when the lookup has failed.
Task<std::optional<std::string>> TryLookUp()
{
    // Outside the try: a platform that cannot even be asked is not asked again.
    const IAdvertisingIdKit::Lookup lookup = Kits().advertisingId->PrepareLookup();
    if (!lookup)
        co_return "";
    try {
        Task<std::optional<std::string>> work = RunOnWorker(lookup);
        const std::optional<std::string> id = co_await work;
        // A lookup that finds no id gives an empty text, which counts as an answer and ends the
        // retries; only an exception leads to nullopt.
        co_return ToLower(id.value_or(""));
    } catch (...) {
        Log::CurrentException("AdvertisingId");
    }
    co_return std::nullopt;
}

Task<> CollectWithRetries(std::function<void(const std::string&)> onGpsAdid)
{
    std::optional<std::string> id = co_await TryLookUp();
    // With three retries there are at most four lookups and 30 s of waiting. If the last fails
    // too, the callback is never called.
    for (int retry = 0; !id && retry < RetryCount; ++retry) {
        co_await Delay(RetryDelay, Clock::Unscaled);
        id = co_await TryLookUp();
    }
    if (id)
        onGpsAdid(*id);
}

} // namespace

void Collect(std::function<void(const std::string&)> onGpsAdid)
{
    AwaitableEx::Forget(CollectWithRetries(std::move(onGpsAdid)));
}

} // namespace Quillmore::Backend::AdvertisingIdCollector
