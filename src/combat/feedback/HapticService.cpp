/*
 * Forwards haptic presets to the device while a saved switch is on.
 */
#include "combat/feedback/HapticService.h"

#include "foundation/services/RunService.h"

namespace Vardello::Systems {

void HapticService::Bootstrap()
{
    StartRunService<HapticService>("~HapticService");
}

void HapticService::OnCreate()
{
    // Filled before the service is published, because the other methods read the optional without
    // checking it.
    hapticsEnabled.emplace("settings.hapticsEnabled", true);
    Service<HapticService>::Set(this);
}

void HapticService::Play(HapticPreset preset) const
{
    if (HapticsEnabled())
        Haptics::Play(preset);
}

bool HapticService::HapticsEnabled() const
{
    return hapticsEnabled->Value();
}

void HapticService::SetHapticsEnabled(bool value)
{
    hapticsEnabled->SetValue(value);
}

} // namespace Vardello::Systems
