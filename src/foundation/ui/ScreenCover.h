#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

/// Marks the backdrop of a window that covers the play: while that window is open the player can neither see nor
/// steer the fight behind it.
class ScreenCover final : public Component {
public:
    /// Whether a backdrop lies right under the window's root, behind all the rest: what makes a window of either
    /// generation cover the play.
    static bool LiesUnder(const SceneObject& windowRoot);
};

/// Keeps the player's fighter out of a fight that a window covers. It is told whenever such a window opens or closes.
class IPlayCoverWatcher {
public:
    virtual ~IPlayCoverWatcher() = default;
    /// Some window with a ScreenCover has opened or closed; more may be open.
    virtual void OnPlayCoverChanged() = 0;
};

} // namespace Vardello
