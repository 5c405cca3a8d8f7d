/*
 * Closing the window by its button starts the camera's return, and the callback passed along
 * brings back the HUD and the last window.
 */
#include "legacy/ui/FocusCameraWindow.h"

#include "engine/ui/Button.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/units/systems/FocusCameraSystem.h"

namespace Content::Scripts::UI::New::FocusCamera {

void FocusCameraWindow::OnAwake()
{
    button->OnClick.Subscribe(*this, &FocusCameraWindow::Close);
}

void FocusCameraWindow::OnClose()
{
    Systems::FocusCameraSystem* system = Utils::Service<Systems::FocusCameraSystem>::Get();
    if (!system)
        return;
    system->RevertToOriginal([] {
        // Looked up only when the callback runs, so no controller pointer is held meanwhile.
        if (auto* controller = Utils::Service<Helpers::New::WindowsController>::Get()) {
            controller->ShowAllHUDObjects();
            controller->TryOpenLastClosedWindow();
        }
    });
}

} // namespace Content::Scripts::UI::New::FocusCamera
