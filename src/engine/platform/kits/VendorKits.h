#pragma once

#include <memory>

namespace Engine {

class IAdKit;
class IAdvertisingIdKit;
class IAnalyticsKit;
class IAttributionKit;
class ISocialKit;

/// The outside services of this build. Each starts as a local implementation that contacts nobody; a port, or a test,
/// puts another in its place before the start-up hooks run.
struct VendorKits {
    VendorKits();

    std::shared_ptr<IAdKit> ads;
    std::shared_ptr<IAdvertisingIdKit> advertisingId;
    std::shared_ptr<IAnalyticsKit> analytics;
    std::shared_ptr<IAttributionKit> attribution;
    std::shared_ptr<ISocialKit> social;
};

VendorKits& Kits();

} // namespace Engine
