#pragma once

#include "foundation/ui/ScreenCover.h"

namespace Vardello {
class PlayerController;
}

namespace Vardello::UI {

/// While any window covers the play, the player's fighter stands still, no enemy can take him for a target, as in a
/// conversation, and no blow begun before the window opened lands: nobody is beaten behind a popup. Once the last such
/// window closes he is free at once, but stays out of reach of blows for a moment, which spans the frames between a
/// talk and the rewards that it opens and keeps the enemies who waited beside him from all landing together before
/// his bar is back in sight. One per scene, beside its windows.
class PlayCoverGuard final : public Component, public IPlayCoverWatcher {
public:
    /// The reason of all three locks.
    static constexpr const char* LockReason = "play_covered";
    /// How long, in seconds of play, blows still miss him after the play is back in sight.
    static constexpr float ShelterAfterCover = 0.75f;

    void OnPlayCoverChanged() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Cover(PlayerController& player);
    void Uncover();
    void EndShelter();

    /// The fighter whom it holds still and out of every target, while a window covers the play.
    Ref<PlayerController> heldStill;
    /// The fighter whom no blow reaches, from the cover until a moment after it.
    Ref<PlayerController> sheltered;
};

} // namespace Vardello::UI
