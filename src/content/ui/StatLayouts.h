#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// A row of a stats list, 96 high; fill its grid with ViewSize::StretchX.
Template StatsInfoItemViewTemplate();
/// The tile of one main stat, drawn for 240 x 110.
Template StatsItemViewTemplate();
/// A row like the first, for a stat of a combo.
Template MasteryStatItemViewTemplate();
/// The list of all main stats.
Template StatsInfoWindowTemplate();

} // namespace Vardello::Content
