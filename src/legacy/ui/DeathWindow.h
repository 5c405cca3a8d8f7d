#pragma once

#include "engine/ui/Text.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/units/IDeathWindow.h"

namespace Content::Scripts::UI::New {

/// The screen shown while the player is dead; closing it revives him. It fills the units' slot of IDeathWindow too.
class DeathWindow : public Helpers::ServiceWindow<DeathWindow>, public Units::IDeathWindow {
public:
    void RegisterService() override;
    void OpenDeathWindow() override { Open(); }

    Engine::Ref<Engine::Text> info;
    Engine::Ref<Engine::Text> tip;

    void OnOpen() override;
    void OnClose() override;
};

} // namespace Content::Scripts::UI::New
