/*
 * Declares the templates for the dialogue window and the talk markers.
 */
#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

Template QuestsDialogWindowTemplate();
Template WorldNpcTalkViewWindowTemplate();

} // namespace Vardello::Content
