#pragma once

#include "economy/loot/ALootable.h"

/// Turns loot records into pickups in the world.
namespace Vardello::Loot::LootDropper {

/// A record that fails is logged, and the rest are still dropped.
void Drop(const LootList& loots, Vec3 origin);
/// The record is lost when its kind has reached its ground limit. Resting pickups do not count against a record that
/// the player can take now.
void Drop(const LootPtr& loot, Vec3 origin);

} // namespace Vardello::Loot::LootDropper
