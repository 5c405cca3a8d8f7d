#include "legacy/ui/header/HeaderViews.h"

#include "engine/reactive/Reaction.h"
#include "foundation/text/IconUtils.h"
#include "legacy/core/MathExtension.h"

namespace Content::Scripts::UI::New::Header {

namespace MathExtension = Extensions::MathExtension;

void HeaderCurrencyView::OnUpdateData()
{
    Vardello::Utils::RawImageExtensions::ApplyIconByKey(*icon, Data()->Key());
    Engine::React(ViewLifetime(), [this] { amount->SetText(MathExtension::Format(Data()->Amount())); });
}

void HeaderEnergyView::OnUpdateData()
{
    Engine::React(ViewLifetime(), [this] {
        const auto seconds = Quillmore::Numerics::TimeSpan::FromSeconds(Data()->RemainingSecondsToCollect());
        remainingSeconds->SetText(timeFormatterLocalized.GetLocalizedTime(seconds));
    });
    // The countdown belongs to the refill bar: at the limit nothing refills, and a stopped clock would read as a wait.
    Engine::React(ViewLifetime(), [this] {
        const bool refilling = !Data()->IsLimitReached();
        remaining->Object().SetActive(refilling);
        remainingSeconds->Object().SetActive(refilling);
    });
    Engine::React(ViewLifetime(), [this] {
        const DataModels::EnergyModel& energy = *Data();
        remaining->SetValue(energy.IsLimitReached() ? 1
                                                    : 1 - energy.RemainingTimeToCollect() / energy.RegenRateSeconds());
    });
    Engine::React(ViewLifetime(), [this] { amount->SetText(MathExtension::Format(Data()->Amount())); });
}

} // namespace Content::Scripts::UI::New::Header
