/*
 * Fetches the stored id during preparation, so that the lookup merely returns its own copy on
 * whatever thread it runs.
 */
#include "engine/platform/kits/AdvertisingIdKit.h"

#include "engine/platform/Guid.h"

namespace Engine {

IAdvertisingIdKit::Lookup LocalAdvertisingIdKit::PrepareLookup()
{
    return [id = StoredGuid("kits.advertising_id")] { return id; };
}

} // namespace Engine
