#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::Quests::Zones {

/// The keys of the quest zones.
struct QuestZoneNames : Consts<QuestZoneNames> {
    VARDELLO_KEY(NONE);
    VARDELLO_KEY(TEST_SURVIVAL);
    VARDELLO_KEY(TEST_HOLD);
};

} // namespace Vardello::Quests::Zones
