/*
 * Answers a blow on the equipment with an animation clip and, if wanted, a hit effect, each after
 * its own delay. Play schedules both through FireAfter. The animator is enabled when the clip
 * fires, and OnLateUpdate turns it off again once the clip has run through; Stop does so at once.
 */
#include "economy/slot_trainer/StationHitReaction.h"

#include "combat/feedback/HitEffectsSystem.h"
#include "combat/units/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

namespace Vardello::SlotTrainer {

void StationHitReaction::Play()
{
    FireAfter(hitAnimationDelay, &StationHitReaction::FireHitAnimation);
    if (spawnHitVfx)
        FireAfter(hitVfxDelay, &StationHitReaction::FireHitVfx);
}

void StationHitReaction::Stop()
{
    // Pending calls go first; one that fired after the halt would enable the animator again.
    delayed.Reset();
    HaltAnimator();
}

void StationHitReaction::OnLateUpdate()
{
    // A normalizedTime of 1 is the end of the first pass. During a transition the current state
    // can still be the previous one, so its time does not count.
    if (waitingForHitAnimToFinish && trainingModelAnimator &&
        trainingModelAnimator->CurrentState().normalizedTime >= 1 && !trainingModelAnimator->IsInTransition())
        HaltAnimator();
}

void StationHitReaction::FireAfter(float delay, void (StationHitReaction::*fire)())
{
    // With no delay the call happens within Play itself and leaves nothing in delayed for Stop to
    // drop.
    if (delay <= 0)
        (this->*fire)();
    else
        Tweens::DelayedCall(delayed, delay, [this, fire] { (this->*fire)(); });
}

void StationHitReaction::FireHitAnimation()
{
    if (!trainingModelAnimator || hitAnimationState.empty())
        return;
    trainingModelAnimator->SetEnabled(true);
    for (int layer = 0; layer < trainingModelAnimator->LayerCount(); ++layer) {
        // Only the first layer that has the state plays it.
        if (trainingModelAnimator->HasState(hitAnimationState, layer)) {
            trainingModelAnimator->Play(hitAnimationState, layer);
            break;
        }
    }
    waitingForHitAnimToFinish = true;
}

void StationHitReaction::FireHitVfx()
{
    auto* effects = Service<Systems::HitEffectsSystem>::Get();
    if (!effects)
        return;
    const Vec3 position = hitVfxPoint ? hitVfxPoint->Position() : Object().Position() + Axis::Up;
    effects->SpawnWhiff(Service<PlayerController>::Get(), position, hitVfxPoint ? hitVfxPoint->Rotation() : Quat());
}

void StationHitReaction::HaltAnimator()
{
    if (trainingModelAnimator)
        trainingModelAnimator->SetEnabled(false);
    waitingForHitAnimToFinish = false;
}

} // namespace Vardello::SlotTrainer
