/*
 * Runs one strike preview from a pooled stage. Configure stores the request, and Play replaces the
 * old stage, starts the dummy, the zoom and the effects, and sets a timer that OnUpdate counts
 * down to Stop. Ending has two levels: CleanUpCurrentPreview halts what is moving, while
 * RemovePreset puts the stage itself away. Keeping them apart lets a finished stage stay visible
 * until the next one replaces it.
 */
#include "combat/feedback/StrikePreviewHandler.h"

#include "combat/combos/AnimComboController.h"
#include "combat/feedback/ComboPreviewer.h"
#include "combat/feedback/StrikePreviewPreset.h"
#include "combat/feedback/TimedEffectsSystem.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/services/SceneObjectPool.h"

namespace Vardello::Systems {

using Combat::StrikePreviewPreset;

namespace {

void SetActive(SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Null when any link from the stage to the animator is unset, so callers must test it.
Animator* DummyAnimator(const StrikePreviewPreset& preset)
{
    const AnimComboController* animation = preset.comboPreviewer ? preset.comboPreviewer->simpleAnim.Get() : nullptr;
    return animation ? animation->animator.Get() : nullptr;
}

/// A pooled dummy comes back in the pose in which its last strike ended.
void TakeStance(Animator& animator)
{
    // The dummy has to move while the game's time is paused. RemovePreset sets the clock back.
    animator.clock = Clock::Unscaled;
    for (const char* parameter : {"MoveX", "MoveY", "IsDead", "IsKnockdown", "LocomotionSpeedMult"})
        animator.SetFloat(parameter, 0);
    animator.SetBool("IsCombat", true);
    animator.Play("CombatLocomotion");
    animator.Update(0);
}

} // namespace

void StrikePreviewHandler::OnCreate()
{
    Service<StrikePreviewHandler>::Set(this);
    SetOnScreen(false);
}

void StrikePreviewHandler::OnUpdate()
{
    // The timer is reduced only while a preview plays, because the first test cuts the expression
    // short.
    if (isPlaying && (previewTimer -= Time::UnscaledDelta()) <= 0)
        Stop(false);
}

void StrikePreviewHandler::OnDestroy()
{
    if (!Platform::IsQuitting())
        Stop(true);
}

void StrikePreviewHandler::SetOnScreen(bool shown)
{
    SetActive(canvas, shown);
    SetActive(previewCamerasHolder, shown);
}

void StrikePreviewHandler::Configure(const Combat::StrikePreview& previewData, const Combat::Strike* strike,
                                     const Combo::StrikeRef* strikeRef, bool keepUiVisible)
{
    // A refused request changes no field, so the last accepted one stays configured.
    if (!previewData.IsValid()) {
        Log::Error("[StrikePreviewHandler] Invalid StrikePreview data");
    } else if (!strike || !strikeRef) {
        Log::Error("[StrikePreviewHandler] Strike or StrikeRef is null");
    } else {
        currentPreviewData = previewData;
        currentStrike = strike;
        currentStrikeRef = strikeRef;
        keepUiVisibleOnStop = keepUiVisible;
    }
}

void StrikePreviewHandler::Play()
{
    if (!currentPreviewData.IsValid()) {
        Log::Error("[StrikePreviewHandler] Cannot play: preview data is not configured or invalid");
        return;
    }
    // Halts the previous performance but leaves its stage standing, so a failed spawn below does
    // not leave an empty view.
    CleanUpCurrentPreview();
    StrikePreviewPreset* preset = SpawnPreset();
    if (!preset)
        return;
    // Must come before the assignment, because it puts away whatever currentPreset refers to.
    RemovePreset();
    currentPreset = preset;

    if (const SceneObject* mark = preset->cameraTransform; mark && virtualCamera)
        virtualCamera->Object().SetPositionAndRotation(mark->Position(), mark->Rotation());
    // SpawnPreset has already rejected a stage without a previewer. SpawnEffects below needs
    // currentPreset, for its anchors and its layer.
    preset->comboPreviewer->StartPreview(currentStrike, currentStrikeRef);
    AnimateFov();
    SpawnEffects();
    SetActive(previewContentUIRoot, true);
    isPlaying = true;
    previewTimer = currentPreviewData.duration;
}

StrikePreviewPreset* StrikePreviewHandler::SpawnPreset() const
{
    const Template& stage = currentPreviewData.preset;
    SceneObject& instance = SceneObjectPool::Instantiate(stage, root ? *root : Object());
    auto* preset = instance.Find<StrikePreviewPreset>();
    if (!preset) {
        Log::Error("[StrikePreviewHandler] Preset {} has no StrikePreviewPreset component", stage.Name());
    } else if (!preset->comboPreviewer) {
        Log::Error("[StrikePreviewHandler] Preset {} doesn't have ComboPreviewer assigned in StrikePreviewPreset",
                   stage.Name());
    } else {
        if (Animator* animator = DummyAnimator(*preset))
            TakeStance(*animator);
        return preset;
    }
    // Both failures end here, so a rejected instance returns to the pool.
    SceneObjectPool::Destroy(instance);
    return nullptr;
}

void StrikePreviewHandler::RemovePreset()
{
    // The member is cleared first, which makes a second call do nothing.
    const StrikePreviewPreset* preset = std::exchange(currentPreset, nullptr);
    if (!preset)
        return;
    if (Animator* animator = DummyAnimator(*preset))
        animator->clock = Clock::Scaled;
    SceneObjectPool::Destroy(preset->Object());
}

void StrikePreviewHandler::AnimateFov()
{
    VirtualCamera* camera = virtualCamera;
    if (!camera)
        return;
    const Combat::StrikePreview& preview = currentPreviewData;
    // The zoom never outlasts the preview: a switch of 2 seconds in a preview of 1.5 takes 1.5.
    const float seconds = std::min(preview.fovSwitchDuration, preview.duration);
    // With no time or no difference to animate, the camera jumps to the end value. An end of 0
    // leaves its field of view alone.
    if (seconds <= 0 || Approximately(preview.startFov, preview.endFov)) {
        if (preview.endFov > 0)
            camera->fieldOfView = preview.endFov;
        return;
    }
    if (preview.startFov > 0)
        camera->fieldOfView = preview.startFov;
    const auto zoom = [camera](float fov) { camera->fieldOfView = fov; };
    // The start is read from the camera after the assignment above, so a startFov of 0 zooms from
    // the present view.
    fovTween = Tweens::Float(*camera, camera->fieldOfView, preview.endFov, seconds, zoom);
    fovTween.SetEase(Ease::InOutQuad).Unscaled();
}

void StrikePreviewHandler::SpawnEffects()
{
    // A missing service is reported only when there are effects that need it.
    if (!currentPreviewData.vfxEffects.empty() && !Service<TimedEffectsSystem>::Get()) {
        Log::Info("[StrikePreviewHandler] TimedEffectsSystem not found");
        return;
    }
    for (const Combat::VfxEffectData& effect : currentPreviewData.vfxEffects) {
        if (effect.startDelay <= 0) {
            SpawnEffect(effect);
            continue;
        }
        // A delayed effect is dropped once its stage has been put away.
        const auto spawn = [this, effect] { SpawnEffect(effect); };
        Tweens::DelayedCall(currentPreset->WhileEnabled(), effect.startDelay, spawn, Clock::Unscaled).LinkTo(*this);
    }
}

void StrikePreviewHandler::SpawnEffect(const Combat::VfxEffectData& effect)
{
    auto* timedEffects = Service<TimedEffectsSystem>::Get();
    if (!effect.vfxTemplate || !timedEffects)
        return;
    // Looked up at the moment of spawning, so a delayed effect appears where its anchor is by
    // then.
    SceneObject& anchor = currentPreset->FindVfxRoot(effect.rootName);
    // A customDuration of 2.5 is passed on as it is, and 0 becomes -1.
    const float lifetime = effect.customDuration > 0 ? effect.customDuration : -1;
    spawnedVfx.emplace_back(timedEffects->SpawnEffect(effect.vfxTemplate, anchor.Position(), anchor.Rotation(), &anchor,
                                                      lifetime, true, currentPreset->Object().Layer()));
}

void StrikePreviewHandler::CleanUpCurrentPreview()
{
    isPlaying = false;
    // Otherwise an unfinished zoom would go on writing to the camera while the next preview sets
    // its own.
    fovTween.Kill();
    if (currentPreset && currentPreset->comboPreviewer)
        currentPreset->comboPreviewer->StopPreview();
    // The effects hang below the stage's anchors, so they are ended before RemovePreset can return
    // the stage to the pool.
    if (auto* timedEffects = Service<TimedEffectsSystem>::Get())
        for (const ParticleSystem* effect : spawnedVfx)
            timedEffects->Interrupt(effect);
    spawnedVfx.clear();
}

void StrikePreviewHandler::Stop(bool forceDisableUi)
{
    CleanUpCurrentPreview();
    // The kept stage stays in currentPreset, and so does the flag. A later Play replaces the
    // stage, and Stop(true) removes it.
    if (keepUiVisibleOnStop && !forceDisableUi)
        return;
    keepUiVisibleOnStop = false;
    SetActive(previewContentUIRoot, false);
    RemovePreset();
}

} // namespace Vardello::Systems
