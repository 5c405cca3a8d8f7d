#pragma once

#include "content/ui/kit/Kit.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The on-screen movement stick over the whole screen, under the left thumb until a finger lands elsewhere.
void AddStick(Kit::Node screen);

/// The main screen, with the stick. Its root carries the HudWindow.
Template HudWindowTemplate();

} // namespace Vardello::Content
