#pragma once

#include "foundation/Prelude.h"

namespace Vardello {
class PlayerController;
}

namespace Vardello::Systems {

/// Base of what reacts to the player's body entering and leaving the trigger collider on its own object.
class PlayerTrigger : public Component {
protected:
    void OnCreate() override;

    virtual void OnPlayerEnter(PlayerController& player) = 0;
    virtual void OnPlayerExit(PlayerController& /*player*/) {}
};

} // namespace Vardello::Systems
