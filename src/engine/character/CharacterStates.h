#pragma once

#include "engine/animation/ClipOverlay.h"

namespace Engine {

class Character;

/// Looping animation states that a character holds on numbered layers over its animator's own, such as the stance
/// of an equipped weapon, a charge or a raised guard; higher layers lie over lower ones.
class CharacterStates {
public:
    static constexpr int WeaponLayer = 5;
    static constexpr int ChargeLayer = 6;
    static constexpr int GuardLayer = 7;

    /// The owner outlives this.
    explicit CharacterStates(Character& owner) : owner(owner) {}

    /// Fades the layer to the state's clip, from what it held.
    void SetState(int layer, AnimationClipPtr state, OverlaySettings settings);
    /// Fades the layer out after the delay.
    void Stop(int layer, float delay, float transitionOut);
    /// Whether the layer holds nothing, not even a state on its way out.
    bool IsFree(int layer) const;

private:
    Character& owner;
};

} // namespace Engine
