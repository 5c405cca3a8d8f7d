#pragma once

#include "foundation/Prelude.h"
#include "foundation/analytics/Analytics.h"

namespace Vardello::Mediation::AppMetrica {

/// Activates the analytics service and registers its sink. Without that, the game's events are dropped.
class AppMetricaActivator final : public Component {
public:
    /// The name of its object, and of the Template resource that carries the key.
    static constexpr const char* ObjectName = "AppMetricaActivator";
    static constexpr const char* FirstStartKey = "appmetrica.first_start";

    std::string apiKey;

    /// The start-up hook, before the first scene.
    static void Bootstrap();
    /// True until the first activation on this device.
    static bool IsFirstLaunch();

private:
    void OnCreate() override;
};

/// The sink: logs each event, and reports it to the analytics service.
class AppMetricaAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    void Send(const Analytics::BaseAnalyticsEvent& eventData) override;
};

} // namespace Vardello::Mediation::AppMetrica
