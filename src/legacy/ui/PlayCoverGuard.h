#pragma once

#include "engine/scene/Component.h"
#include "foundation/ui/ScreenCover.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::UI::Helpers::New {

/// While any window covers the play, no blow reaches the player, not even one begun before the window opened: nobody is
/// beaten behind a screen that he cannot see past. One per scene, beside its windows controller, in the older
/// generation's slot of the watcher.
class PlayCoverGuard final : public Engine::Component, public Vardello::IPlayCoverWatcher {
public:
    /// The reason of the shelter.
    static constexpr const char* ShelterReason = "play_covered";

    void OnPlayCoverChanged() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Release();

    /// The player whom it keeps out of the fight, while it does.
    Engine::Ref<Units::Unit> sheltered;
};

} // namespace Content::Scripts::UI::Helpers::New
