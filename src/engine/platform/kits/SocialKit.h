#pragma once

#include "engine/core/Tracked.h"

#include <functional>
#include <string>

namespace Engine {

/// A social network's measurement of installs and launches.
class ISocialKit {
public:
    virtual ~ISocialKit() = default;

    virtual bool IsInitialised() const = 0;
    /// The callback runs later, on the main thread.
    virtual void Initialise(std::function<void()> onComplete) = 0;
    /// Reports a launch; dropped before the initialisation has completed.
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    virtual void SetAdvertiserIdCollection(bool enabled) = 0;
};

/// Keeps a device id of its own making, and only remembers what it is told.
class LocalSocialKit final : public ISocialKit {
public:
    struct State {
        /// Empty until it is initialised.
        std::string deviceId;
        int activations = 0;
        bool advertiserTracking = false;
        bool advertiserIdCollection = false;
    };

    const State& CurrentState() const { return state; }

    bool IsInitialised() const override { return !state.deviceId.empty(); }
    void Initialise(std::function<void()> onComplete) override;
    void ActivateApp() override;
    void SetAdvertiserTracking(bool enabled) override { state.advertiserTracking = enabled; }
    void SetAdvertiserIdCollection(bool enabled) override { state.advertiserIdCollection = enabled; }

private:
    State state;
    Scope scope;
};

} // namespace Engine
