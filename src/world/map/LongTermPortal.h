#pragma once

#include "engine/tasks/Task.h"
#include "foundation/Prelude.h"
#include "foundation/services/Savable.h"

#include <optional>

namespace Engine {
class SequencePlayer;
}
namespace Vardello::Effects {
class LampGlow;
}

namespace Vardello::Map {

/// A monument with one lamp per boss. Each boss that falls lights its lamp in a short show; the last completes it.
class LongTermPortal : public Component {
public:
    struct Slot {
        /// The boss's spawner; with an empty key the slot never lights.
        std::string spawnerKey;
        /// Each of these may be unset.
        Ref<SceneObject> inactiveVisual;
        Ref<SceneObject> activeVisual;
        Ref<SequencePlayer> activateSequencer;
        Ref<Effects::LampGlow> lampGlow;

        /// Exists from just before the first frame, for a slot that has a key.
        std::optional<Savable<bool>> activated;
        bool playbackStarted = false;

        /// Saved as lit.
        bool Activated() const { return activated && activated->Value(); }
        bool PlaybackStarted() const { return playbackStarted; }
        /// Marks that the slot is being lit in this run.
        void BeginPlayback() { playbackStarted = true; }
        void ApplyInstant(bool isActive) const;
        /// Saves the slot as lit.
        void CommitActivated();
        /// Shows the slot lit and plays its sequence to the end; done at once without one.
        Task<> PlayActivate() const;
    };

    /// What the camera looks at; the portal itself when unset.
    Ref<SceneObject> focusPoint;
    Ref<SceneObject> customCameraPosition;
    /// Negative times mean the focus system's own.
    float focusInTime = -1;
    float focusOutTime = -1;
    float holdAfterActivateSec = 0.6f;
    std::string saveId;
    /// Not to be changed after the first frame.
    std::vector<Slot> slots;
    Ref<SequencePlayer> completeSequence;

    bool IsCompleted() const { return completed && completed->Value(); }
    /// Lights a slot that is not lit or being lit: at once for a boss that fell earlier, else in a show that waits
    /// for those before it.
    void OnBossCleared(Slot& slot, bool fromMigration);
    /// For developers: puts every lamp out, in the save too.
    void ResetProgress();

private:
    void OnStart() override;

    void BindBoss(Slot& slot);
    void LightAtOnce(Slot& slot);
    /// True for no slots at all.
    bool AllActivated() const;
    bool AwaitsCompletion() const;
    Task<> PlayShow(Slot* slot, TaskHandle previousShow);
    Task<> TakeCamera() const;

    std::optional<Savable<bool>> completed;
    TaskHandle currentPlayback;
};

} // namespace Vardello::Map
