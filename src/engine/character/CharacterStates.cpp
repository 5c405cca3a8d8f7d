/*
 * Passes a character's held states to its animator as overlays, one to a layer, and keeps no
 * record of its own.
 */
#include "engine/character/CharacterStates.h"

#include "engine/animation/Animator.h"
#include "engine/character/Character.h"

namespace Engine {

void CharacterStates::SetState(int layer, AnimationClipPtr state, OverlaySettings settings)
{
    // A null state leaves the layer as it was; only Stop clears it.
    if (Animator* animator = owner.GetAnimator(); animator && state)
        animator->PlayOverlay(layer, std::move(state), std::move(settings));
}

void CharacterStates::Stop(int layer, float delay, float transitionOut)
{
    if (Animator* animator = owner.GetAnimator())
        animator->StopOverlay(layer, delay, transitionOut);
}

bool CharacterStates::IsFree(int layer) const
{
    Animator* animator = owner.GetAnimator();
    // Without an animator every layer counts as free.
    return !animator || animator->IsOverlayFree(layer);
}

} // namespace Engine
