#pragma once

#include "legacy/ui/AWindow.h"

#include <vector>

namespace Content::Scripts::UI::Helpers::New {

/// Drives the life of every older window of the scene, in the order of its list, open or not; hides and shows the HUD
/// as a group, and remembers the last window closed so that it can be opened again.
class WindowsController : public Engine::Component {
public:
    /// Every window of the scene, in the order in which they are driven.
    std::vector<Engine::Ref<AWindow>> windows;
    /// Hidden and shown together: a window among them is closed and opened, any other object switched off and on.
    std::vector<Engine::Ref<Engine::SceneObject>> hudObjects;
    /// The on-screen movement stick, which goes with the HUD.
    Engine::Ref<Engine::SceneObject> joystick;
    /// The window last closed by Close that is not ignored for it; cleared only by TryOpenLastClosedWindow.
    Engine::Ref<AWindow> LastClosedWindow;

    /// Closes every window; the last of them that counts ends up as LastClosedWindow.
    void HideAllWindows();
    void HideAllHUDObjects();
    void ShowAllHUDObjects();
    void ShowJoystick();
    void HideJoystick();
    /// Opens the remembered window and forgets it; false when there is none.
    bool TryOpenLastClosedWindow();
    /// Whether a shown window covers the play.
    bool IsPlayCovered() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnAfterCamera() override;
    void OnDestroy() override;

    /// Opens or closes the windows of the HUD group and switches its other objects on or off.
    void SetHudShown(bool shown);
    /// Runs the step on every window that still exists, in list order.
    template <class Step>
    void ForEachWindow(Step step);
};

} // namespace Content::Scripts::UI::Helpers::New
