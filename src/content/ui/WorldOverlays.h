#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The always-open layers over the world, from the lowest up.
Template WorldSpawnerWindowTemplate();
Template WorldLootWindowTemplate();
Template WorldUnitHealthBarWindowTemplate();
Template WorldOverlayWindowTemplate();

Template LootRewardWindowTemplate();

} // namespace Vardello::Content
