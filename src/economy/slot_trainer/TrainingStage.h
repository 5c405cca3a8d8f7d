#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Vardello::Utils {
class TimelineConfigurator;
}

namespace Vardello::SlotTrainer {

class StationHitReaction;

/// What a station shows while the player trains: it swaps the idle equipment for the training scene, acts out each
/// spin, and afterwards puts everything back. Every part is optional.
class TrainingStage final : public Component {
public:
    /// The barbell, which is put back wherever a station has one.
    static constexpr const char* ShtangaObjectName = "Shtanga";
    /// For so many frames after training, captured objects are held against what the stopped scene leaves behind.
    static constexpr int RestoreTrainingObjectFrames = 30;

    Ref<Utils::TimelineConfigurator> timelineConfigurator;
    Ref<StationHitReaction> hitReaction;
    /// Left alone when that would also hide the preview camera or the training scene.
    Ref<SceneObject> objectToDisableDuringTraining;
    Ref<SceneObject> objectToEnableDuringTraining;
    /// Their parents, poses and active flags are put back.
    std::vector<Ref<SceneObject>> objectsToRestoreAfterTraining;

    void Begin(const SceneObject* previewCamera);
    /// One repetition by the dummy, and the equipment's reaction to it.
    void ActOutSpin();
    void End();

private:
    struct TrainingObjectState {
        Ref<SceneObject> object;
        Ref<SceneObject> parent;
        Vec3 localPosition;
        Quat localRotation;
        Vec3 localScale;
        bool activeSelf;
    };

    void OnLateUpdate() override;

    void Capture(SceneObject* object);
    void RestoreCaptured() const;
    bool MayDisable(const SceneObject* previewCamera) const;

    std::vector<TrainingObjectState> trainingObjectStates;
    int restoreFramesRemaining = 0;
    std::optional<bool> objectToDisableWasActive;
    std::optional<bool> objectToEnableWasActive;
};

} // namespace Vardello::SlotTrainer
