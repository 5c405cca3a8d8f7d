#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

/// Its pose is where the player reappears after a death. Found through its Service slot.
class RespawnPoint : public Component {
private:
    void OnCreate() override;
};

} // namespace Vardello
