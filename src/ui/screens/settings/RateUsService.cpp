/*
 * Opens the rating window sixty unscaled seconds after a boss kill: NotifyBossKilled sets the due
 * time, OnUpdate polls it, and a saved rating keeps later kills from setting it.
 */
#include "ui/screens/settings/RateUsService.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/services/RunService.h"
#include "ui/screens/settings/RateUsWindow.h"

namespace Vardello::UI::RateUs {

void RateUsService::Bootstrap()
{
    StartRunService<RateUsService>("RateUsService");
}

void RateUsService::OnCreate()
{
    Service<RateUsService>::Set(this);
    Service<IBossKillListener>::Set(this);
    rated.emplace("rate_us_rated", false);
}

void RateUsService::NotifyBossKilled()
{
    if (!rated->Value())
        pendingOpenAt = Time::PreciseNow(Clock::Unscaled) + TRIGGER_DELAY_SECONDS;
}

void RateUsService::MarkRated(int stars)
{
    rated->SetValue(true);
    Analytics::Send(RateUsEvent(stars));
    pendingOpenAt.reset();
}

void RateUsService::OnUpdate()
{
    if (!pendingOpenAt || Time::PreciseNow(Clock::Unscaled) < *pendingOpenAt)
        return;
    // If no window is registered yet, the due time stays set and the next update tries again.
    if (RateUsWindow* window = Service<RateUsWindow>::Get(); window && !window->IsOpen()) {
        pendingOpenAt.reset();
        window->Open();
    }
}

} // namespace Vardello::UI::RateUs
