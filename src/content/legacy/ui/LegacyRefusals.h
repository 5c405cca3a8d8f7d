#pragma once

#include "content/ui/kit/Kit.h"

namespace Vardello::Content::Legacy {

/// Lets a price button tell why it refuses a tap, in a note over its face that fades. Its view gives the reason.
void AddRefusedTapNote(Kit::Node button);
/// The same for a small button at the screen's right edge, such as a menu button: the note lies beside it, towards the
/// middle of the screen, where it has the room to read at a glance.
void AddRefusedTapNoteBeside(Kit::Node button);

} // namespace Vardello::Content::Legacy
