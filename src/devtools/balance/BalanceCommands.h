#pragma once

#include "combat/Balance/TempoVariant.h"
#include "devtools/balance/LocationDefinition.h"

namespace Vardello {
class DevConsole;
}

namespace Vardello::BalanceEditor {

/// Adds the action "Analyze Balance", which logs how the live player, as it is then, would fare in each location.
void RegisterBalanceCalculator(DevConsole& console, std::vector<LocationDefinition> locations, TempoVariant tempo);

} // namespace Vardello::BalanceEditor
