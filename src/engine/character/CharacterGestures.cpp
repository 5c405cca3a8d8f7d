/*
 * Plays gestures as overlays in one animator slot, so starting one takes the place of the last.
 * Stopping, speed changes and queries all go through Playing, and do nothing or answer false when
 * it finds no match.
 */
#include "engine/character/CharacterGestures.h"

#include "engine/animation/Animator.h"
#include "engine/character/Character.h"

namespace Engine {

void CharacterGestures::CrossFade(AnimationClipPtr clip, OverlaySettings settings)
{
    if (Animator* animator = owner.GetAnimator(); animator && clip)
        animator->PlayOverlay(Slot, std::move(clip), std::move(settings));
}

// A null pointer asks for whatever plays; otherwise the clip must match. So when clip B has
// replaced clip A, a late Stop or SetSpeed for A leaves B alone.
ClipOverlay* CharacterGestures::Playing(const AnimationClipPtr* clip) const
{
    Animator* animator = owner.GetAnimator();
    ClipOverlay* playing = animator ? animator->Overlay(Slot) : nullptr;
    return playing && (!clip || playing->Clip() == *clip) ? playing : nullptr;
}

void CharacterGestures::Stop(float delay, float transitionOut)
{
    if (ClipOverlay* playing = Playing(nullptr))
        playing->Stop(delay, transitionOut);
}

void CharacterGestures::Stop(const AnimationClipPtr& clip, float delay, float transitionOut)
{
    if (ClipOverlay* playing = Playing(&clip))
        playing->Stop(delay, transitionOut);
}

void CharacterGestures::SetSpeed(const AnimationClipPtr& clip, float speed)
{
    if (ClipOverlay* playing = Playing(&clip))
        playing->SetSpeed(speed);
}

bool CharacterGestures::IsPlaying() const
{
    return Playing(nullptr) != nullptr;
}

bool CharacterGestures::IsPlaying(const AnimationClipPtr& clip) const
{
    return Playing(&clip) != nullptr;
}

} // namespace Engine
