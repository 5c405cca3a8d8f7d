#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Animator;
}

namespace Vardello::SlotTrainer {

/// The equipment's answer to one repetition: a clip and a hit effect, each timed to the dummy's blow.
class StationHitReaction final : public Component {
public:
    /// Runs only while the reaction plays; optional.
    Ref<Animator> trainingModelAnimator;
    std::string hitAnimationState = "BoxingBag";
    float hitAnimationDelay = 0.3f;

    bool spawnHitVfx = false;
    /// A metre above the station when unset.
    Ref<SceneObject> hitVfxPoint;
    float hitVfxDelay = 0.3f;

    void Play();
    /// Halts the clip, and drops what has not fired yet.
    void Stop();

private:
    void OnLateUpdate() override;

    void FireAfter(float delay, void (StationHitReaction::*fire)());
    void FireHitAnimation();
    void FireHitVfx();
    void HaltAnimator();

    bool waitingForHitAnimToFinish = false;
    Scope delayed;
};

} // namespace Vardello::SlotTrainer
