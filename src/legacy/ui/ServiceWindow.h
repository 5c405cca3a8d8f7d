#pragma once

#include "foundation/services/LegacyService.h"
#include "legacy/ui/AWindow.h"

namespace Content::Scripts::UI::Helpers {

/// The base of a window that fills the legacy slot of its own class: `class DeathWindow : public
/// ServiceWindow<DeathWindow>`.
template <class Window>
class ServiceWindow : public AWindow {
public:
    void RegisterService() override { Utils::Service<Window>::Set(static_cast<Window*>(this)); }
};

} // namespace Content::Scripts::UI::Helpers
