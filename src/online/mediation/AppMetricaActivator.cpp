/*
 * Activates the analytics kit at launch and then opens the way for the game's events to reach it.
 * Bootstrap starts the component only if its template is among the resources. OnCreate activates
 * the kit with the key, and only after that registers the wrapper that passes events on.
 */
#include "online/mediation/AppMetricaActivator.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/kits/AnalyticsKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "foundation/services/RunService.h"

namespace Vardello::Mediation::AppMetrica {

void AppMetricaActivator::Bootstrap()
{
    if (!Resources::Find<Template>(ObjectName))
        return Log::Error("[AppMetrica] The template {} was not found among the resources", ObjectName);
    StartRunService<AppMetricaActivator>(ObjectName);
}

bool AppMetricaActivator::IsFirstLaunch()
{
    return Preferences::GetInt(FirstStartKey) != 1;
}

void AppMetricaActivator::OnCreate()
{
    Service<AppMetricaActivator>::Set(this);
    // Leaving here writes no launch mark, so a start without a key does not use up the first
    // launch.
    if (apiKey.empty())
        return Log::Error("[AppMetrica] The service key is empty; fill in the activator's setting \"analyticsKey\"");
    // The mark is read here and written only afterwards. On a new device IsFirstLaunch is true and
    // firstActivationAsUpdate false; after that the stored 1 turns them round. Writing the mark
    // first would make every activation look like an update.
    Kits().analytics->Activate({.apiKey = apiKey,
                                .firstActivationAsUpdate = !IsFirstLaunch(),
                                .revenueAutoTracking = false,
                                .crashReporting = true,
                                .locationTracking = false,
                                .logs = Platform::IsDebugBuild(),
                                .dataSending = true});
    Preferences::SetInt(FirstStartKey, 1);
    Service<IAnalyticsWrapper>::Set(std::make_shared<AppMetricaAnalyticsWrapper>());
}

void AppMetricaAnalyticsWrapper::Send(const Analytics::BaseAnalyticsEvent& eventData)
{
    const std::string json = eventData.ToJson();
    Log::Info("[Analytics] {}: {}", eventData.Name(), json);
    Kits().analytics->ReportEvent(eventData.Name(), json);
}

} // namespace Vardello::Mediation::AppMetrica
