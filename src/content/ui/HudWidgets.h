#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The pooled views of the main screen; each fills the root that it is put in.
Template HealthPotionViewTemplate();
Template InteractionSlotViewTemplate();
Template RewardedAdViewTemplate();

} // namespace Vardello::Content
