#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"

namespace Engine {

/// Ticks the running timelines, then the running animators, in the animation phase of each frame.
class AnimationSystem {
public:
    AnimationSystem();

    /// Each lists itself while it is enabled.
    std::vector<Ref<TimelinePlayer>> timelines;
    std::vector<Ref<Animator>> animators;

private:
    template <class T>
    static void TickAll(const std::vector<Ref<T>>& running);
};

} // namespace Engine
