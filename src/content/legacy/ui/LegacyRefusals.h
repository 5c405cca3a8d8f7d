#pragma once

#include "content/ui/kit/Kit.h"

namespace Vardello::Content::Legacy {

/// Lets a price button tell why it refuses a tap, in a note over its face that fades. Its view gives the reason.
void AddRefusedTapNote(Kit::Node button);

} // namespace Vardello::Content::Legacy
