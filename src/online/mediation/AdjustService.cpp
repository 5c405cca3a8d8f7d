/*
 * Starts the attribution service at launch and hands the kit its whole configuration in one call.
 * Bootstrap starts the component, and its OnCreate registers it and then initialises the kit.
 * Nothing here waits for a device id; code that needs one asks the kit for it.
 */
#include "online/mediation/AdjustService.h"

#include "engine/platform/Platform.h"
#include "engine/platform/kits/AttributionKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "foundation/services/RunService.h"

namespace Vardello::Mediation::Adjust {

void AdjustService::Bootstrap()
{
    StartRunService<AdjustService>("AdjustService");
}

void AdjustService::OnCreate()
{
    using enum IAttributionKit::Environment;
    Service<AdjustService>::Set(this);
    // Only the token and the environment depend on the build, and the other options are fixed
    // here. Designated initialisers must follow the order in which the struct declares its fields,
    // so an option can't be moved freely within this list.
    Kits().attribution->Initialise({.appToken = Platform::Setting("attributionToken"),
                                    .environment = Platform::IsDebugBuild() ? Sandbox : Production,
                                    .allowSuppressLogLevel = false,
                                    .logLevel = Log::Level::Info,
                                    .sendInBackground = true,
                                    .openDeferredDeepLinks = true,
                                    .costDataInAttribution = true,
                                    .coppaCompliance = false,
                                    .clipboardLinkMatching = false,
                                    .preinstallTracking = false,
                                    .adServicesAttribution = true,
                                    .idfaReading = true,
                                    .skAdNetworkAttribution = true});
}

} // namespace Vardello::Mediation::Adjust
