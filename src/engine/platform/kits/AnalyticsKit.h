#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An analytics service. Reports made before its activation are dropped.
class IAnalyticsKit {
public:
    struct Config {
        std::string apiKey;
        /// The program was here before the service was, so its first activation is no new install.
        bool firstActivationAsUpdate = false;
        bool revenueAutoTracking = false;
        bool crashReporting = false;
        bool locationTracking = false;
        bool logs = false;
        bool dataSending = false;
    };

    struct AdRevenue {
        double revenue = 0;
        std::string currency;
        std::string adUnitId;
        std::string adNetwork;
        std::string placementName;
        std::string placementId;
    };

    virtual ~IAnalyticsKit() = default;

    virtual void Activate(const Config& config) = 0;
    /// Empty until the service knows it.
    virtual std::string DeviceId() const = 0;
    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
    virtual void ReportError(std::string_view message, std::string_view stack) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

/// Keeps a device id of its own making, and only announces what it is told.
class LocalAnalyticsKit final : public IAnalyticsKit {
public:
    Event<std::string_view, std::string_view> OnEvent;
    Event<std::string_view, std::string_view> OnError;
    Event<const AdRevenue&> OnAdRevenue;

    /// Nothing before the activation.
    const std::optional<Config>& ActiveConfig() const { return activeConfig; }

    void Activate(const Config& config) override;
    std::string DeviceId() const override { return deviceId; }
    void ReportEvent(std::string_view name, std::string_view json) override;
    void ReportError(std::string_view message, std::string_view stack) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;

private:
    bool IsSending() const { return activeConfig && activeConfig->dataSending; }

    std::optional<Config> activeConfig;
    std::string deviceId;
};

} // namespace Engine
