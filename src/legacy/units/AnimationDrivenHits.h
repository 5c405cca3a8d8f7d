#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Character;
}

namespace Content::Scripts::Utils {

/// One melee hit that an animation event reports: who hits, whom, and with which limb.
struct AnimationDrivenHitData {
    Engine::Character* Self = nullptr;
    Engine::Character* Target = nullptr;
    std::string Limb;
};

/// Hears every animation-driven hit and keeps those aimed at itself.
class IAnimationDrivenHitsReceiver {
public:
    virtual ~IAnimationDrivenHitsReceiver() = default;
    /// Called for every hit; the receiver checks the target itself.
    virtual void OnReceiveAnimationDrivenHit(AnimationDrivenHitData data) = 0;
};

/// The process-wide list of receivers of animation-driven hits. While the program quits, nothing joins, leaves or
/// hears anything.
class AnimationDrivenHits {
public:
    /// The living receivers, in the order they subscribed.
    static std::vector<IAnimationDrivenHitsReceiver*> Receivers();
    /// Adds the receiver unless it is listed. It must be Tracked, so that it leaves the list when it is destroyed.
    static void SubscribeOnAnimationDrivenHits(IAnimationDrivenHitsReceiver& receiver);
    static void UnsubscribeAnimationDrivenHits(const IAnimationDrivenHitsReceiver& receiver);
    /// Hands each receiver its own copy of the hit, in list order.
    static void Emit(const AnimationDrivenHitData& data);

private:
    using List = std::vector<Engine::Ref<IAnimationDrivenHitsReceiver>>;
    static List& Listed();
};

} // namespace Content::Scripts::Utils
