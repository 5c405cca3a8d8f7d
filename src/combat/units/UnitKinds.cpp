/*
 * Tells kinds of unit apart by their runtime type; dynamic_cast gives null for null, so a missing
 * unit needs no check there.
 */
#include "combat/units/UnitKinds.h"

#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"

namespace Vardello {

bool IsPlayer(const Unit* unit)
{
    return dynamic_cast<const PlayerController*>(unit) != nullptr;
}

bool IsEnemy(const Unit* unit)
{
    return dynamic_cast<const EnemyController*>(unit) != nullptr;
}

bool IsLiving(const Unit* unit)
{
    return unit && unit->IsAlive();
}

} // namespace Vardello
