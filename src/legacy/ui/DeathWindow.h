#pragma once

#include "engine/ui/Text.h"
#include "legacy/ui/ServiceWindow.h"

namespace Content::Scripts::UI::New {

/// The screen shown while the player is dead; closing it revives him.
class DeathWindow : public Helpers::ServiceWindow<DeathWindow> {
public:
    Engine::Ref<Engine::Text> info;
    Engine::Ref<Engine::Text> tip;

    void OnOpen() override;
    void OnClose() override;
};

} // namespace Content::Scripts::UI::New
