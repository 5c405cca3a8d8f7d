#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

class Unit;

/// Its pose is where the player reappears after a death. Found through its Service slot.
class RespawnPoint : public Component {
public:
    /// Puts the unit on the scene's respawn point, facing as that does; nothing in a scene without one.
    static void Place(Unit& unit);

private:
    void OnCreate() override;
};

} // namespace Vardello
