#pragma once

#include "content/combat/Aura.h"

/// The templates of what a fight shows.
namespace Vardello::Content::CombatEffects {

/// Where a blow lands, or meets only air.
Template Hit(const Aura& aura, bool heavy = false);
/// The puff in which a beaten enemy vanishes.
Template Vanish();
/// A ribbon and motes behind a moving limb.
Template Trail(const Aura& aura);
/// Power gathering in a limb during a cast.
Template Charge(const Aura& aura);
/// What a slam throws up: its shock rings and flying debris, and its dust.
Template ShockRing(const Aura& aura, float radius);
Template Dust(float radius);
/// The band that sweeps over the ground that a strike covers.
Template Splash(const Aura& aura);
/// The warning under an enemy's cast.
Template Telegraph();
/// What a travelling area carries: a ball of that radius, or a crest of that width.
Template Orb(const Aura& aura, float radius);
Template Crest(const Aura& aura, float width);

} // namespace Vardello::Content::CombatEffects
