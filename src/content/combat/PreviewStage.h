#pragma once

#include "combat/combos/Combo.h"
#include "content/combat/Aura.h"

namespace Vardello::Content {

/// The tilt that the letterbox and the title share, in degrees.
inline constexpr float PreviewSlant = 7;

/// The cinematic of a combo's last strike: the player's double before a sunburst, under the combo's name.
Combat::StrikePreview MakeFinisherPreview(const Combo& combo, const Aura& aura);

} // namespace Vardello::Content
