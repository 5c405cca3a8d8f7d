#pragma once

#include "foundation/Prelude.h"

namespace Vardello {
class PlayerController;
}

namespace Vardello::Cheats {

/// Lets the player through walls by switching its agent and colliders off, and later puts them back as they were.
class NoclipState {
public:
    /// Does nothing when it is already so, and waits for a player if there is none.
    void Apply(bool noclip);

private:
    void Release(PlayerController& target);
    void Restore();

    /// The player that is passing through walls.
    Ref<PlayerController> player;
    /// Only what was on before.
    std::vector<Ref<Component>> switchedOff;
};

} // namespace Vardello::Cheats
