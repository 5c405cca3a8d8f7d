#pragma once

#include "foundation/ui/ScreenCover.h"

namespace Vardello {
class PlayerController;
}

namespace Vardello::UI {

/// While any window covers the play, the player's fighter stands still, no enemy can take him for a target, as in a
/// conversation, and no blow begun before the window opened lands: nobody is beaten behind a popup. One per scene,
/// beside its windows.
class PlayCoverGuard final : public Component, public IPlayCoverWatcher {
public:
    /// The reason of all three locks.
    static constexpr const char* LockReason = "play_covered";

    void OnPlayCoverChanged() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Release();

    /// The fighter whom it keeps out of the fight, while it does.
    Ref<PlayerController> sheltered;
};

} // namespace Vardello::UI
