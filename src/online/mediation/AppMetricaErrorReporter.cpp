/*
 * Forwards errors from the engine's log to the analytics service. It listens while the component
 * is enabled, drops messages of other levels, and reports the rest with a shortened stack trace.
 */
#include "online/mediation/AppMetricaErrorReporter.h"

#include "engine/core/Strings.h"
#include "engine/platform/kits/AnalyticsKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "foundation/services/RunService.h"

namespace Vardello::Mediation::AppMetrica {

void AppMetricaErrorReporter::Bootstrap()
{
    StartRunService<AppMetricaErrorReporter>("AppMetricaErrorReporter");
}

void AppMetricaErrorReporter::OnCreate()
{
    Service<AppMetricaErrorReporter>::Set(this);
}

void AppMetricaErrorReporter::OnEnable()
{
    // The engine's log carries no stack traces.
    Log::OnMessage().Subscribe(
        WhileEnabled(), [](Log::Level level, std::string_view message) { LogMessageReceived(message, {}, level); });
}

void AppMetricaErrorReporter::LogMessageReceived(std::string_view condition, std::string_view stackTrace,
                                                 Log::Level type)
{
    if (type != Log::Level::Error)
        return;
    // An exception must not escape into whatever code was logging the error.
    try {
        std::vector<std::string> lines = Split(stackTrace, '\n');
        // Empty lines go before the cut, so they do not count towards the limit. The cut keeps the
        // first lines, and the min stops resize from padding a short trace with empty ones. An
        // empty trace is reported as empty text.
        std::erase(lines, "");
        lines.resize(std::min(lines.size(), MaxStackLines));
        Kits().analytics->ReportError(condition, Join(lines, "\n"));
    } catch (...) {
        // There is nowhere left to report a failure to report.
    }
}

} // namespace Vardello::Mediation::AppMetrica
