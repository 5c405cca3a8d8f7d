/*
 * Holds the name that identifies the health potion in its save key.
 */
#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::Potions {

struct PotionNames : Consts<PotionNames> {
    VARDELLO_KEY(HEALTH, "health_potion");
};

} // namespace Vardello::Potions
