#pragma once

#include "engine/core/Math.h"

namespace Content::Scripts::Crowd {

/// What the screen shows of the ground about a fight, for the enemies who choose where to wait their turn: one who
/// stands under the HUD's buttons is one whom the player neither sees nor reaches. Filled by the screens, when there
/// are any.
class IFightView {
public:
    /// Whether a fighter who stands at the world point shows on the screen, clear of the HUD's panels.
    virtual bool ShowsClear(Engine::Vec3 point) const = 0;

protected:
    ~IFightView() = default;
};

} // namespace Content::Scripts::Crowd
