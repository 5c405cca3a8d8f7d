/*
 * Puts the analytics activator and the ad placeholders into the resources, each under its
 * template's own name.
 */
#include "content/online/OnlineContent.h"

#include "content/ui/AdPlaceholders.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "online/mediation/AppMetricaActivator.h"

namespace Vardello::Content {

namespace {

Template AnalyticsActivatorTemplate()
{
    using Mediation::AppMetrica::AppMetricaActivator;
    // The key is read from the platform's settings when the template is built into an object, not
    // when it is registered.
    return {AppMetricaActivator::ObjectName,
            [](SceneObject& root) { root.Add<AppMetricaActivator>().apiKey = Platform::Setting("analyticsKey"); }};
}

} // namespace

void RegisterOnlineTemplates()
{
    for (const Template& each : {AnalyticsActivatorTemplate(), PlaceholderAdTemplate(), PlaceholderBannerTemplate()})
        Resources::Register(each.Name(), std::make_shared<Template>(each));
}

} // namespace Vardello::Content
