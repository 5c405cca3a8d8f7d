/*
 * Puts a spawner into the shared cache, first removing whichever one held its key.
 */
#include "combat/units/SpawnersCache.h"

namespace Vardello::Utils {

void SpawnersCache::RegisterOrReplace(const std::string& key, Ref<Spawner> spawner)
{
    if (key.empty() || !spawner)
        return;
    Instance().Unregister(key);
    Instance().Register(key, spawner);
}

} // namespace Vardello::Utils
