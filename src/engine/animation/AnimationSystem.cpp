#include "engine/animation/AnimationSystem.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"

namespace Engine {

template <class T>
void AnimationSystem::TickAll(const std::vector<Ref<T>>& running)
{
    // A copy, since a handler of an event may switch any of them on or off.
    for (const Ref<T>& player : std::vector(running))
        if (player && player->IsActiveAndEnabled())
            Log::Guarded("Animation", [&] { player->Tick(); });
}

AnimationSystem::AnimationSystem()
{
    AddFrameSystem(FramePhase::Animation, [this] {
        TickAll(timelines);
        TickAll(animators);
    });
}

} // namespace Engine
