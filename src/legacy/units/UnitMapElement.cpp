/*
 * Answers the minimap from the unit itself on each call, keeping no copy, so a unit without a
 * model yet simply yields an empty key.
 */
#include "legacy/units/UnitMapElement.h"

#include "legacy/units/Unit.h"

namespace Content::Scripts::Units {

UnitMapElement::UnitMapElement(const Unit& unit) : UnitPart(unit), unit(unit) {}

std::string UnitMapElement::MapItemKey() const
{
    return unit.Model() ? unit.Model()->MinimapItemKey() : std::string();
}

bool UnitMapElement::IsPlayer() const
{
    return unit.IsPlayer();
}

const Engine::SceneObject& UnitMapElement::MapObject() const
{
    return unit.Object();
}

} // namespace Content::Scripts::Units
