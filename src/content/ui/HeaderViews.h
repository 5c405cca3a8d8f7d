#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Each root carries its view. All three scale to any size that is about four times as wide as it is high.
Template HeaderCurrencyViewTemplate();
Template HeaderEnergyViewTemplate();
Template HeaderMainStatViewTemplate();

Template HeaderWindowTemplate();

} // namespace Vardello::Content
