/*
 * Passes each call from the buff code straight on to the unit it was built with, so the buffs work
 * through IBuffTarget and need not know Unit; it holds nothing but that reference.
 */
#include "legacy/units/UnitBuffTarget.h"

#include "legacy/units/Unit.h"

namespace Content::Scripts::Units {

bool UnitBuffTarget::IsDead() const
{
    return unit.IsDead();
}

double UnitBuffTarget::Health() const
{
    return unit.Health();
}

double UnitBuffTarget::MaxHealth() const
{
    return unit.MaxHealth();
}

Engine::SceneObject& UnitBuffTarget::Body() const
{
    return unit.Object();
}

void UnitBuffTarget::ApplyTickDamage(double damage, Parameters::AttackTypes attackType)
{
    unit.ApplyTickDamage(damage, attackType);
}

void UnitBuffTarget::SpawnText(std::string_view text, Engine::Color color, Engine::Vec3 position) const
{
    unit.SpawnText(text, color, position);
}

} // namespace Content::Scripts::Units
