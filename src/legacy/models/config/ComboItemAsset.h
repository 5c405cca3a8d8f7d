#pragma once

#include "legacy/melee/ComboItem.h"

namespace Content::Scripts::Utils {

/// A configuration asset that wraps one melee combo item. A copy of the asset has its own combo item, whose skills
/// stay shared with the original.
struct ComboItemAsset {
    Melee::ComboItem comboItem;
};

} // namespace Content::Scripts::Utils
