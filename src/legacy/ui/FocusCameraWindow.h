#pragma once

#include "legacy/ui/ServiceWindow.h"

namespace Engine {
class Button;
}

namespace Content::Scripts::UI::New::FocusCamera {

/// The only screen while the camera looks at a point of interest: its button ends the focus, and once the camera is
/// back the HUD returns and the window open before the focus opens again.
class FocusCameraWindow : public Helpers::ServiceWindow<FocusCameraWindow> {
public:
    /// Closes the window.
    Engine::Ref<Engine::Button> button;

    bool IgnoreForLastClosed() const override { return true; }
    void OnAwake() override;
    /// Sends the camera back, then restores the HUD and the remembered window.
    void OnClose() override;
};

} // namespace Content::Scripts::UI::New::FocusCamera
