#pragma once

#include "combat/combos/Strike.h"
#include "foundation/Prelude.h"

namespace Vardello {
class Unit;
}

/// What a strike lets the player see and feel. Each does nothing when the part or system that it needs is missing.
namespace Vardello::Combat::StrikeFeedback {

/// Through the fighter's own impulse source; nothing for a force of 0.
void ShakeCamera(const Unit& fighter, float force);
/// A soft buzz for one victim, and a stronger one for several.
void Vibrate(int victims);
/// The fighter's hit effect at the striking limb, or else in the air before it.
void PlayWhiff(const Unit& fighter, const Strike* strike);
/// Null for None, or a limb that the fighter lacks.
SceneObject* FindLimb(const Unit& fighter, StrikePointType point);

} // namespace Vardello::Combat::StrikeFeedback
