#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// What the local ad kit shows in place of a full-screen ad, and of a banner.
Template PlaceholderAdTemplate();
Template PlaceholderBannerTemplate();

} // namespace Vardello::Content
