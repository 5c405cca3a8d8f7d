#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class TimelinePlayer;
}

namespace Vardello::Training {
class PlayerTrainingDummy;
}

namespace Vardello::Utils {

/// Starts and stops a station's training scene, which is hidden in between.
class TimelineConfigurator final : public Component {
public:
    Ref<SceneObject> root;
    Ref<TimelinePlayer> director;
    Ref<Training::PlayerTrainingDummy> playerTrainingDummy;

    void OnPlay();
    void OnStop();
    void Pause();
    void Resume();
    /// Has the dummy perform one repetition that lasts so many seconds.
    void PlayPlayerDummyAction(float duration);

private:
    void OnCreate() override;

    /// Logs an error when there is none.
    bool HasDirector() const;
    void ShowRoot(bool shown);
    void IdleDummyWhilePlaying();

    bool isPlaying = false;
};

} // namespace Vardello::Utils
