/*
 * Declares the template of the window that shows notification banners.
 */
#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

Template NotificationWindowTemplate();

} // namespace Vardello::Content
