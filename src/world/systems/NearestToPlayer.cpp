/*
 * Asks the player's service slot anew on each call and keeps no pointer.
 */
#include "world/systems/NearestToPlayer.h"

#include "combat/units/PlayerController.h"

namespace Vardello {

SceneObject* FindPlayerObject()
{
    return ObjectOf(Service<PlayerController>::Get());
}

} // namespace Vardello
