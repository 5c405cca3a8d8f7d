/*
 * Declares the builders of the settings and rating windows.
 */
#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

Template SettingsWindowTemplate();
Template RateUsWindowTemplate();

} // namespace Vardello::Content
