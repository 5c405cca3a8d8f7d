#include "legacy/ui/shield/ShieldViews.h"

#include "engine/reactive/Reaction.h"

#include <algorithm>

namespace Content::Scripts::UI::New::Shield {

float ShieldChargeView::FillOf(float cooldownTimer, float maxCooldown)
{
    // Without a cooldown a used charge is ready again at once.
    if (maxCooldown <= 0)
        return 1;
    return std::clamp(1 - cooldownTimer / maxCooldown, 0.f, 1.f);
}

void ShieldChargeView::UpdateData(std::shared_ptr<DataModels::ShieldCharge> charge)
{
    BaseView::UpdateData(std::move(charge));
    Engine::React(ViewLifetime(), [this] {
        const DataModels::ShieldCharge& shown = *Data();
        filling->SetFillAmount(FillOf(shown.CooldownTimer(), shown.MaxCooldown()));
    });
}

} // namespace Content::Scripts::UI::New::Shield
