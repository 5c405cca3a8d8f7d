/*
 * Registers the scene's respawn point as a service and copies its position and rotation to a unit
 * on request.
 */
#include "combat/units/RespawnPoint.h"

#include "combat/units/Unit.h"

namespace Vardello {

void RespawnPoint::Place(Unit& unit)
{
    if (const RespawnPoint* point = Service<RespawnPoint>::Get()) {
        unit.WarpTo(point->Object().Position());
        unit.Object().SetRotation(point->Object().Rotation());
    }
}

void RespawnPoint::OnCreate()
{
    Service<RespawnPoint>::Set(this);
}

} // namespace Vardello
