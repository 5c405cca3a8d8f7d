#include "combat/feedback/HapticService.h"

#include "engine/scene/Scenes.h"

namespace Vardello::Systems {

void HapticService::Bootstrap()
{
    if (Service<HapticService>::Get())
        return;
    SceneObject& object = SceneObject::Create("~HapticService");
    Scenes::KeepAcrossScenes(object);
    object.Add<HapticService>();
}

void HapticService::OnCreate()
{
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
