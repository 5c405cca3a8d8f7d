/*
 * Passes the collider's enter and exit events on to the virtual methods when the other object
 * carries a PlayerController. A derived class that overrides OnCreate must call this one, or
 * neither method is reached.
 */
#include "world/systems/PlayerTrigger.h"

#include "combat/units/PlayerController.h"
#include "engine/physics/Collider.h"

namespace Vardello::Systems {

void PlayerTrigger::OnCreate()
{
    Collider* volume = Object().Find<Collider>();
    if (!volume)
        return;
    volume->OnTriggerEnter.Subscribe(*this, [this](Collider& other) {
        if (auto* player = other.Object().Find<PlayerController>())
            OnPlayerEnter(*player);
    });
    volume->OnTriggerExit.Subscribe(*this, [this](Collider& other) {
        if (auto* player = other.Object().Find<PlayerController>())
            OnPlayerExit(*player);
    });
}

} // namespace Vardello::Systems
