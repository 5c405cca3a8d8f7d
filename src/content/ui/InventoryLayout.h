#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Its root carries the InventoryWindow.
Template InventoryWindowTemplate();

} // namespace Vardello::Content
