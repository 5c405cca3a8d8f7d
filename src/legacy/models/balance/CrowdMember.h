#pragma once

#include "engine/core/Math.h"
#include "legacy/models/units/UnitsModel.h"

namespace Content::Scripts::Balance {

/// What the crowd's attacker ranking reads of an older unit: the crowd's target and each of its members.
class ICrowdMember {
public:
    virtual ~ICrowdMember() = default;

    /// Where the unit stands in the world.
    virtual Engine::Vec3 Position() const = 0;
    /// The unit's attack distance parameter.
    virtual double AttackDistance() const = 0;
    virtual double Health() const = 0;
    virtual double MaxHealth() const = 0;
    /// Whether the unit's kind is in the weight class.
    virtual bool IsInGroup(Units::UnitGroupFlags flags) const = 0;
    /// Game-clock seconds of the unit's last attack.
    virtual float LastAttackTime() const = 0;
    /// Game-clock seconds at which a combo last became available to the unit.
    virtual float LastComboAvailableTime() const = 0;
    /// Whether the unit's state machine is in the attack state.
    virtual bool IsInAttackState() const = 0;
    /// Whether one of the unit's combos may attack, or defend against, the target now.
    virtual bool HasComboAvailableAgainst(const ICrowdMember& target) const = 0;
};

} // namespace Content::Scripts::Balance
