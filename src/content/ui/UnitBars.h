#pragma once

#include "content/ui/kit/Node.h"
#include "foundation/ui/StyleAsset.h"

// The bars over the units, and those of their pieces that other windows show too.
namespace Vardello::Content {

enum class HealthBarKind { Player, Common, Elite, Boss, Crate, Objective };

/// Carries a UnitHealthBarView.
Template HealthBarTemplate(HealthBarKind kind);

/// A row that is an EnemyDefenseStrip, named "DefenseContainer".
Kit::Node AddDefenseStrip(Kit::Node parent, float iconSize);
/// The colours of "strong", "weak" and "neutral".
std::shared_ptr<const ColorStyleAsset> DefenseColors();

/// A loot "Icon" over a "Rarity" background, which has a sprite style for each rarity.
Kit::Node AddLootIcon(Kit::Node parent, float size);

} // namespace Vardello::Content
