#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Mediation::AppMetrica {

/// While it is enabled, reports every logged error to the analytics service.
class AppMetricaErrorReporter final : public Component {
public:
    static constexpr std::size_t MaxStackLines = 6;

    /// The start-up hook, after the first scene.
    static void Bootstrap();
    /// Reports an error with the first non-empty lines of its stack trace, and ignores other levels. Never throws.
    static void LogMessageReceived(std::string_view condition, std::string_view stackTrace, Log::Level type);

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace Vardello::Mediation::AppMetrica
