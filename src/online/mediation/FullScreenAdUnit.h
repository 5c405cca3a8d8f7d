#pragma once

#include "engine/platform/kits/AdKit.h"
#include "foundation/Prelude.h"

namespace Vardello::Mediation::Ads {

/// Keeps one rewarded or interstitial ad loaded: it asks for the next when one is used up, and after a failed load
/// waits 2, 4, 8... up to 64 unscaled seconds.
class FullScreenAdUnit {
public:
    FullScreenAdUnit(AdFormat format, std::string unitId) : format(format), unitId(std::move(unitId)) {}

    bool IsReady() const;
    /// Does nothing while a load is in flight, or for an interstitial without a unit.
    void Load();
    void Show(const std::string& placement);
    /// To be told every state of its format.
    void OnState(AdState state);

private:
    AdFormat format;
    std::string unitId;
    bool isRequested = false;
    /// Since the last successful one.
    int failedLoads = 0;
    Scope pendingRetry;
};

} // namespace Vardello::Mediation::Ads
