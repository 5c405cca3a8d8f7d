#pragma once

#include "engine/scene/Component.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Systems {

/// Gives every unit back some health and mana in fixed ticks of the game clock; health only to units that are not
/// fighting, and nothing to the dead.
class UnitsRegenSystem final : public Engine::Component {
public:
    /// Seconds between two ticks of health, and of mana; the older scene sets both from its data ("systems":
    /// "regen").
    float healthRegenIntervalSeconds = 1;
    float manaRegenIntervalSeconds = 1;

    /// One tick of mana: its regeneration plus its intelligence, up to its maximum.
    static void RegenerateMana(Units::Unit& unit);
    /// One tick of health: its regeneration plus its stamina, up to its maximum; nothing while it has a target.
    static void RegenerateHealth(Units::Unit& unit);

private:
    void OnStart() override;
    void OnUpdate() override;

    float nextHealthRegenTime = 0;
    float nextManaRegenTime = 0;
};

} // namespace Content::Scripts::Systems
