#pragma once

namespace Vardello::Combat {

/// Links a strike to the main stat that strengthens it, and to the resistance that weakens it.
enum class CombatTechniques { None, Hands, Legs, Spin, Jump };

/// The limb that a strike lands with.
enum class StrikePointType { None, LHand, RHand, LLeg, RLeg };

} // namespace Vardello::Combat
