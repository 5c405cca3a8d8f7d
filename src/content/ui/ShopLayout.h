#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// A page with a carousel of sections, and their tabs under the thumb.
Template ShopWindowTemplate();

} // namespace Vardello::Content
