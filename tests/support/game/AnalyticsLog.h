#pragma once

#include "foundation/Prelude.h"
#include "foundation/analytics/Analytics.h"

namespace Testing {

/// Takes the place of the analytics sink, and keeps what is sent from then on.
class AnalyticsLog final : public Engine::Tracked, public Vardello::IAnalyticsWrapper {
public:
    AnalyticsLog() { Vardello::Service<IAnalyticsWrapper>::Set(this); }

    void Send(const Vardello::Analytics::BaseAnalyticsEvent& event) override
    {
        events.push_back(event.Name() + event.ToJson());
    }

    /// Each is its name followed by its JSON.
    std::vector<std::string> events;
};

} // namespace Testing
