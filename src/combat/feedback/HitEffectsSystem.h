#pragma once

#include "combat/feedback/PlayingEffects.h"

namespace Vardello {
struct HitInfo;
class Unit;
} // namespace Vardello

namespace Vardello::Systems {

/// One hit effect that is playing, and the time that it has left.
using HitEffectsData = PlayingEffects::Effect;

/// Shows the attacker's hit effect on every unit that is hurt, and where a strike meets only air.
class HitEffectsSystem : public Component {
public:
    /// The live system, or null.
    static HitEffectsSystem* Instance();

    /// Nothing for an empty template, or one without particles.
    void SpawnAt(const Template& effect, Vec3 position, Quat rotation);
    /// The attacker's effect, if there is an attacker and it has one.
    void SpawnWhiff(const Unit* attacker, Vec3 position, Quat rotation);
    /// The override of the strike that the player is playing, else the attacker's own hit effect.
    static const Template& ResolveEffect(const Unit& attacker);

private:
    void OnCreate() override;
    void OnUpdate() override { effects.CountDown(); }

    void OnTakeDamage(const HitInfo& info);

    PlayingEffects effects;
};

} // namespace Vardello::Systems
