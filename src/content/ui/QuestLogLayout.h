#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// A row of the HUD's quest list.
Template QuestInfoHudViewTemplate();
Template QuestWindowTemplate();

} // namespace Vardello::Content
