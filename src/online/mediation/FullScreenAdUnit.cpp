/*
 * Runs one ad unit as a small state machine: a request raises a flag, and the states passed to
 * OnState lower it, schedule a retry or ask for the next ad.
 */
#include "online/mediation/FullScreenAdUnit.h"

#include "engine/platform/kits/VendorKits.h"
#include "engine/tween/Tween.h"

namespace Vardello::Mediation::Ads {

namespace {
constexpr int MaxDoublings = 6;
}

bool FullScreenAdUnit::IsReady() const
{
    return Kits().ads->IsReady(format, unitId);
}

void FullScreenAdUnit::Load()
{
    if (isRequested || (format == AdFormat::Interstitial && unitId.empty()))
        return;
    // Raised before the call, so a state reported from inside it still finds the flag up and can
    // lower it.
    isRequested = true;
    Kits().ads->Load(format, unitId);
}

void FullScreenAdUnit::Show(const std::string& placement)
{
    Kits().ads->Show(format, unitId, placement);
}

void FullScreenAdUnit::OnState(AdState state)
{
    if (state == AdState::Loaded) {
        isRequested = false;
        failedLoads = 0;
    } else if (state == AdState::LoadFailed) {
        isRequested = false;
        // The count rises before the shift, so the first failure gives 1 << 1 = 2.
        const auto delay = static_cast<float>(1 << std::min(++failedLoads, MaxDoublings));
        const auto retry = [this] { Load(); };
        pendingRetry.Reset();
        Tweens::DelayedCall(pendingRetry, delay, retry, Clock::Unscaled);
    } else if (state == AdState::DisplayFailed || state == AdState::Hidden) {
        Load();
    }
}

} // namespace Vardello::Mediation::Ads
