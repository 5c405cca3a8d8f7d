#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// A page: the selected combo above, the collection below, and the slots under the thumb.
Template ComboWindowTemplate();

} // namespace Vardello::Content
