#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The small windows that the world opens; each root carries its window.
Template FocusCameraWindowTemplate();
Template DeathWindowTemplate();
Template EnergyExchangerWindowTemplate();
Template HouseWindowTemplate();

} // namespace Vardello::Content
