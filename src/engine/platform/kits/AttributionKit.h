#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// A service that tells which campaign an install came from, and what it has earned.
class IAttributionKit {
public:
    enum class Environment { Production, Sandbox };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        bool allowSuppressLogLevel = false;
        Log::Level logLevel = Log::Level::Warning;
        bool sendInBackground = false;
        bool openDeferredDeepLinks = false;
        bool costDataInAttribution = false;
        bool coppaCompliance = false;
        bool clipboardLinkMatching = false;
        bool preinstallTracking = false;
        bool adServicesAttribution = false;
        bool idfaReading = false;
        bool skAdNetworkAttribution = false;
    };

    struct AdRevenue {
        /// The mediation service that paid it.
        std::string source;
        double revenue = 0;
        std::string currency;
        std::vector<std::pair<std::string, std::string>> partnerParameters;
    };

    virtual ~IAttributionKit() = default;

    virtual void Initialise(const Config& config) = 0;
    /// Ends with an empty text when the service has no id for the device.
    virtual Task<std::string> RequestDeviceId() = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

/// Keeps a device id of its own making, and only announces what it is told. Does nothing until it is initialised.
class LocalAttributionKit final : public IAttributionKit {
public:
    /// How long it takes over an answer, in unscaled seconds.
    static constexpr float AnswerSeconds = 0.25f;

    Event<const AdRevenue&> OnAdRevenue;

    /// Nothing before the initialisation.
    const std::optional<Config>& ActiveConfig() const { return activeConfig; }

    void Initialise(const Config& config) override;
    Task<std::string> RequestDeviceId() override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    std::optional<Config> activeConfig;
    std::string deviceId;
};

} // namespace Engine
