/*
 * Keeps one shared list of hit receivers and hands each emitted hit to them in the order they
 * subscribed; joining, leaving and emitting do nothing once the platform is quitting.
 */
#include "legacy/units/AnimationDrivenHits.h"

#include "engine/core/Global.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace Content::Scripts::Utils {

AnimationDrivenHits::List& AnimationDrivenHits::Listed()
{
    auto& list = Engine::Global<List, AnimationDrivenHits>();
    // Every access drops the emptied entries first, so a receiver that never unsubscribed does not
    // linger; this may shift the list under a walk in progress.
    std::erase_if(list, [](const auto& receiver) { return !receiver; });
    return list;
}

std::vector<IAnimationDrivenHitsReceiver*> AnimationDrivenHits::Receivers()
{
    const List& list = Listed();
    return {list.begin(), list.end()};
}

void AnimationDrivenHits::SubscribeOnAnimationDrivenHits(IAnimationDrivenHitsReceiver& receiver)
{
    if (Engine::Platform::IsQuitting())
        return;
    List& list = Listed();
    // Subscribing twice keeps one entry, so a hit arrives once.
    if (std::ranges::none_of(list, [&](const auto& each) { return each == &receiver; }))
        list.emplace_back(&receiver);
}

void AnimationDrivenHits::UnsubscribeAnimationDrivenHits(const IAnimationDrivenHitsReceiver& receiver)
{
    if (Engine::Platform::IsQuitting())
        return;
    std::erase_if(Listed(), [&](const auto& each) { return each == &receiver; });
}

void AnimationDrivenHits::Emit(const AnimationDrivenHitData& data)
{
    if (Engine::Platform::IsQuitting())
        return;
    // A receiver may join or leave while it handles the hit; the walk keeps to those listed when it began.
    const List snapshot = Listed();
    // An entry can empty during the walk, hence the test; one that merely unsubscribes still gets
    // this hit.
    for (const auto& receiver : snapshot)
        if (receiver)
            receiver->OnReceiveAnimationDrivenHit(data);
}

} // namespace Content::Scripts::Utils
