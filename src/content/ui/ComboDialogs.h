#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

Template ComboUpgradeWindowTemplate();
Template JokerShardsWindowTemplate();
/// A legend of the icons by which a combo's moves are shown.
Template StrikePreviewWindowTemplate();

} // namespace Vardello::Content
