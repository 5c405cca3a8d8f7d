#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::Loot {

/// The keys by which the loot configuration finds a record's reward card and ground limit.
struct LootViewNames : Consts<LootViewNames> {
    VARDELLO_KEY(CURRENCY, "currency");
    VARDELLO_KEY(ENERGY, "energy");
    VARDELLO_KEY(POTION, "potion");
    VARDELLO_KEY(SHARDS, "shards");
    VARDELLO_KEY(STAT, "stat");
    VARDELLO_KEY(GEMS, "gems");
};

} // namespace Vardello::Loot
