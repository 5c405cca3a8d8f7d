#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

Template QuestsDialogWindowTemplate();

} // namespace Vardello::Content
