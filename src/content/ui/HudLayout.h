#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The main screen, with the stick. Its root carries the HudWindow.
Template HudWindowTemplate();

} // namespace Vardello::Content
