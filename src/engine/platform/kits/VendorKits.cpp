/*
 * Fills every service slot with its local implementation, and gives the program one shared set
 * through a global.
 */
#include "engine/platform/kits/VendorKits.h"

#include "engine/core/Global.h"
#include "engine/platform/kits/AdvertisingIdKit.h"
#include "engine/platform/kits/AnalyticsKit.h"
#include "engine/platform/kits/AttributionKit.h"
#include "engine/platform/kits/LocalAdKit.h"
#include "engine/platform/kits/SocialKit.h"

namespace Engine {

// With every pointer filled here, callers find a working service even where nothing has been
// replaced.
VendorKits::VendorKits()
    : ads(std::make_shared<LocalAdKit>()), advertisingId(std::make_shared<LocalAdvertisingIdKit>()),
      analytics(std::make_shared<LocalAnalyticsKit>()), attribution(std::make_shared<LocalAttributionKit>()),
      social(std::make_shared<LocalSocialKit>())
{
}

VendorKits& Kits()
{
    return Global<VendorKits>();
}

} // namespace Engine
