#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Round buttons that scale to fill any square; each root carries its view.
Template ComboSlotViewTemplate();
Template ComboEmptySlotViewTemplate();

} // namespace Vardello::Content
