#pragma once

#include "foundation/Prelude.h"

namespace Vardello {
class Unit;
}

/// Whom the player's strikes go for. Distances are horizontal.
namespace Vardello::Combat::ComboTargeting {

inline constexpr float DetectRadius = 7.5f;
/// The player's reach with a targeted hit.
inline constexpr float HitRadius = 3.5f;

/// Whether the stick, as a world direction, is outside its dead zone.
bool IsHeld(Vec3 stick);
/// Whether the unit is alive, targetable, within the detect radius and in sight.
bool CanAimAt(Vec3 ownerPos, const Unit* unit);
/// The best enemy to aim at, or null: the nearest, favouring those the stick points to. The current target is kept
/// unless another is clearly better.
Unit* PickInDetectByInputDirection(Vec3 ownerPos, Vec3 stick, const Unit* currentTarget);

} // namespace Vardello::Combat::ComboTargeting
