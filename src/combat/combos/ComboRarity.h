#pragma once

namespace Vardello {

/// A combo without rarity is free from the start.
enum class ComboRarity { None, Common, Rare, Epic, Legendary, Street };

/// Decides a combo's cooldown.
enum class ComboType { None, Strike, Skill, Ultra };

} // namespace Vardello
