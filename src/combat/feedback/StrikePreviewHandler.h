#pragma once

#include "combat/combos/Combo.h"
#include "engine/tween/Tween.h"

namespace Engine {
class ParticleSystem;
class VirtualCamera;
} // namespace Engine

namespace Vardello::Combat {
class StrikePreviewPreset;
}

namespace Vardello::Systems {

/// Acts out a strike's preview away from the play field, on unscaled time: it sets up the stage, places and zooms its
/// camera, has the dummy perform, and plays the effects. Found through its service slot.
class StrikePreviewHandler : public Component {
public:
    /// Chooses what Play shows; all three must outlive it. With keepUiVisible, the stage and the on-screen content stay
    /// after a normal stop, for the next preview to replace.
    void Configure(const Combat::StrikePreview& previewData, const Combat::Strike* strike,
                   const Combo::StrikeRef* strikeRef, bool keepUiVisible);
    /// A stage that cannot be set up is logged, and leaves the previous one standing.
    void Play();
    void Stop(bool forceDisableUi);
    bool IsPlaying() const { return isPlaying; }
    /// Shows or hides its canvas and its cameras.
    void SetOnScreen(bool shown);

    /// The parent of stages; its own object when unset.
    Ref<SceneObject> root;
    Ref<SceneObject> canvas;
    /// What the canvas shows while a preview plays.
    Ref<SceneObject> previewContentUIRoot;
    Ref<SceneObject> previewCamerasHolder;
    Ref<VirtualCamera> virtualCamera;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Combat::StrikePreviewPreset* SpawnPreset() const;
    void RemovePreset();
    void AnimateFov();
    void SpawnEffects();
    void SpawnEffect(const Combat::VfxEffectData& effect);
    void CleanUpCurrentPreview();

    Combat::StrikePreview currentPreviewData;
    const Combat::Strike* currentStrike = nullptr;
    const Combo::StrikeRef* currentStrikeRef = nullptr;
    Ref<Combat::StrikePreviewPreset> currentPreset;
    std::vector<Ref<ParticleSystem>> spawnedVfx;
    Tween fovTween;
    float previewTimer = 0;
    bool isPlaying = false;
    bool keepUiVisibleOnStop = false;
};

} // namespace Vardello::Systems
