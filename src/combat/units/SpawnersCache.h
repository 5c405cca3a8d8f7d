#pragma once

#include "combat/units/Spawner.h"
#include "foundation/services/BaseCache.h"

namespace Vardello::Utils {

/// The scene's spawners, by spawner key.
class SpawnersCache final : public BaseCache<std::string, Spawner> {
public:
    static SpawnersCache& Instance() { return Global<SpawnersCache>(); }

    /// The newest spawner of a key wins. Does nothing for an empty key or a missing spawner.
    static void RegisterOrReplace(const std::string& key, Ref<Spawner> spawner);
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::SpawnersCache;
}
