/*
 * Stands in for a social network by finishing its start-up after a short unscaled delay, and
 * counts launches only from then on.
 */
#include "engine/platform/kits/SocialKit.h"

#include "engine/platform/Guid.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace {
constexpr float StartUpSeconds = 0.1f;
}

void LocalSocialKit::Initialise(std::function<void()> onComplete)
{
    const auto complete = [this, onComplete = std::move(onComplete)] {
        // The id doubles as the initialised flag, so it is set before the callback runs.
        state.deviceId = StoredGuid("kits.social_id");
        onComplete();
    };
    Tweens::DelayedCall(scope, StartUpSeconds, complete, Clock::Unscaled);
}

void LocalSocialKit::ActivateApp()
{
    if (IsInitialised())
        ++state.activations;
}

} // namespace Engine
