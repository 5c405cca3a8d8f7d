#pragma once

#include "combat/units/HitInfo.h"

#include <functional>

namespace Vardello::Systems {

/// Calls the handler for every hit on a unit of the registry, now or later, for as long as the owner lives.
void SubscribeToAllHits(const Tracked& owner, const std::function<void(const HitInfo&)>& handler);

} // namespace Vardello::Systems
