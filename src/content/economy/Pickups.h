#pragma once

#include "economy/loot/SimLootConfig.h"
#include "engine/render/ParticleSystem.h"

namespace Vardello::Content {

/// Sparkles around a resting pickup, and a trail behind a flying one; the dropper tints them.
ParticleSettings PickupSparkles();

/// Gives the configuration a template for every kind of pickup.
void SetPickupTemplates(Loot::SimLootConfig& config);

} // namespace Vardello::Content
