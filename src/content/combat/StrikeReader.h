#pragma once

#include "combat/combos/Combo.h"
#include "content/combat/Aura.h"

namespace Vardello::Content {

/// Reads one strike of a combo; throws AssetError for a mistake. Only "strike" and "duration" are needed.
///
///     strike     its key in strikes.json            mirror     true for the other side
///     duration   seconds to the impact              delay      seconds from the impact to the next strike
///     cast       seconds of wind-up, impact included   weight     its share of the damage, against the others'
///     dash       true takes the player right up    free       true when it needs no target
///     knockback  metres                             knockdown  true when it may floor an enemy
///     hop, leap  metres of jump; a leap lands on the impact      spin       extra turns
///     heavy      true for a larger flash and a harder shake
///     effects    of "trail", "charge", "afterimage", "splash", "quake" and "telegraph"
///     hit        {"shape": ...} with the shape's own fields; a plain blow at the target when absent:
///                Targeted (radius, angle: its splash), Sphere (radius), Segment (radius, angle),
///                Rectangle (width, length), SphereRectangle (radius, width, length),
///                Orb (radius, distance, speed, pierce), Wave (width, distance, speed, pierce)
Combo::StrikeRef ReadStrikeRef(const AssetNode& node, const StrikeData& strikes, const Aura& aura);

} // namespace Vardello::Content
