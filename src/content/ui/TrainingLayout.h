/*
 * Gives other code the template of the slot training screen.
 */
#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

Template SlotTrainerWindowTemplate();

} // namespace Vardello::Content
