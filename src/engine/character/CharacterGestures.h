#pragma once

#include "engine/animation/ClipOverlay.h"

namespace Engine {

class Character;

/// The one gesture a character plays at a time, over every animation state layer: an attack, a reaction. A new
/// gesture cross-fades from the one before. Without an animator it plays nothing.
class CharacterGestures {
public:
    /// The animator slot of gestures, above the state layers.
    static constexpr int Slot = 1000;

    /// The owner outlives this.
    explicit CharacterGestures(Character& owner) : owner(owner) {}

    /// Fades to the clip with the settings' delay, speed, duration, fades, blend, mask and root motion.
    void CrossFade(AnimationClipPtr clip, OverlaySettings settings);
    /// Fades the gesture out after the delay.
    void Stop(float delay, float transitionOut);
    /// The same, only when the gesture plays that clip.
    void Stop(const AnimationClipPtr& clip, float delay, float transitionOut);
    /// Changes the speed of the gesture that plays the clip, mid-clip.
    void SetSpeed(const AnimationClipPtr& clip, float speed);
    bool IsPlaying() const;
    bool IsPlaying(const AnimationClipPtr& clip) const;

private:
    ClipOverlay* Playing(const AnimationClipPtr* clip) const;

    Character& owner;
};

} // namespace Engine
