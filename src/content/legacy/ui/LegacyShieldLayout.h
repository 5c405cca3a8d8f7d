#pragma once

#include "engine/scene/Template.h"

namespace Vardello::Content::Legacy {

/// One charge of the older player's shield: a round socket that fills clockwise in gold under a shield, full when
/// ready.
Engine::Template LegacyShieldChargeViewTemplate();

} // namespace Vardello::Content::Legacy
