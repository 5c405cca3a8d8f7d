#pragma once

#include "legacy/models/balance/CrowdMember.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Crowd {

/// An older unit as the crowd's ranking reads it; it only reads, and lives no longer than the call it serves.
class UnitCrowdMember final : public Balance::ICrowdMember {
public:
    explicit UnitCrowdMember(const Units::Unit& unit) : unit(unit) {}

    Engine::Vec3 Position() const override;
    double AttackDistance() const override;
    double Health() const override;
    double MaxHealth() const override;
    bool IsInGroup(Scripts::Units::UnitGroupFlags flags) const override;
    float LastAttackTime() const override;
    float LastComboAvailableTime() const override;
    bool IsInAttackState() const override;
    /// Against a target that is not an older unit, no combo is available.
    bool HasComboAvailableAgainst(const Balance::ICrowdMember& target) const override;

    /// The crowd priority of the member around the target.
    static float Priority(const Units::Unit& target, const Units::Unit& member, bool isWarmUp);

private:
    const Units::Unit& unit;
};

} // namespace Content::Scripts::Crowd
