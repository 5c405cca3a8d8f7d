#pragma once

#include "legacy/units/UnitBuffs.h"

namespace Content::Scripts::Units {

class Unit;

/// A unit as its buffs see it.
class UnitBuffTarget final : public Scripts::Buffs::IBuffTarget {
public:
    /// The unit outlives this.
    explicit UnitBuffTarget(Unit& unit) : unit(unit) {}

    // The unit's own, as its buffs read and strike it.
    bool IsDead() const override;
    double Health() const override;
    double MaxHealth() const override;
    Engine::SceneObject& Body() const override;
    void ApplyTickDamage(double damage, Parameters::AttackTypes attackType) override;
    void SpawnText(std::string_view text, Engine::Color color, Engine::Vec3 position) const override;

private:
    Unit& unit;
};

} // namespace Content::Scripts::Units
