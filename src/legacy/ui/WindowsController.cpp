/*
 * Passes each engine callback of the controller on to the windows of its list through one helper,
 * ForEachWindow. Creation publishes the controller, then registers and wakes the windows in two
 * separate passes. The HUD calls share SetHudShown and treat the joystick apart, while
 * LastClosedWindow is read and cleared here for the reopening.
 */
#include "legacy/ui/WindowsController.h"

#include "foundation/services/LegacyService.h"
#include "legacy/ui/CameraPreRender.h"

#include <algorithm>

namespace Content::Scripts::UI::Helpers::New {

template <class Step>
void WindowsController::ForEachWindow(Step step)
{
    // A step may open or close others, so walk a copy; a window destroyed meanwhile reads as missing.
    const std::vector<Engine::Ref<AWindow>> current = windows;
    for (AWindow* window : current)
        if (window)
            step(*window);
}

void WindowsController::OnCreate()
{
    Utils::Service<WindowsController>::Set(this);
    // Every window registers before any wakes, so that each finds the others' slots in OnAwake.
    ForEachWindow([](AWindow& window) { window.RegisterService(); });
    ForEachWindow([](AWindow& window) { window.OnAwake(); });
}

void WindowsController::OnStart()
{
    ForEachWindow([](AWindow& window) { window.OnStart(AWindow::ByController{}); });
}

void WindowsController::OnUpdate()
{
    ForEachWindow([](AWindow& window) { window.OnUpdate(AWindow::ByController{}); });
}

void WindowsController::OnLateUpdate()
{
    ForEachWindow([](AWindow& window) { window.OnLateUpdate(AWindow::ByController{}); });
}

void WindowsController::OnAfterCamera()
{
    RaiseCameraPreRender();
}

void WindowsController::OnDestroy()
{
    // Windows are disposed in the same list order in which they woke, not in reverse.
    ForEachWindow([](AWindow& window) { window.OnDispose(); });
}

void WindowsController::HideAllWindows()
{
    ForEachWindow([](AWindow& window) { window.Close(); });
}

void WindowsController::HideAllHUDObjects()
{
    SetHudShown(false);
    HideJoystick();
}

void WindowsController::ShowAllHUDObjects()
{
    SetHudShown(true);
    ShowJoystick();
}

void WindowsController::SetHudShown(bool shown)
{
    // Walks a copy, since opening or closing a window runs its own code, which may change the
    // list.
    for (Engine::SceneObject* object : std::vector(hudObjects)) {
        if (!object)
            continue;
        // The window is looked up first, so an object that carries one goes through Open and Close
        // and is not switched directly.
        AWindow* window = object->Find<AWindow>();
        if (window && shown)
            window->Open();
        else if (window)
            window->Close();
        else
            object->SetActive(shown);
    }
}

void WindowsController::ShowJoystick()
{
    if (joystick)
        joystick->SetActive(true);
}

void WindowsController::HideJoystick()
{
    if (joystick)
        joystick->SetActive(false);
}

bool WindowsController::TryOpenLastClosedWindow()
{
    AWindow* window = LastClosedWindow;
    if (!window)
        return false;
    window->Open();
    // Cleared only after Open, so anything recorded while the window opens is dropped as well. The
    // result is true even if the window declined to open.
    LastClosedWindow = nullptr;
    return true;
}

bool WindowsController::IsPlayCovered() const
{
    // Missing entries are skipped, and an empty list covers nothing.
    return std::ranges::any_of(
        windows, [](const AWindow* window) { return window && window->IsOpen() && window->CoversPlay(); });
}

} // namespace Content::Scripts::UI::Helpers::New
