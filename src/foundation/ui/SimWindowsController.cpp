/*
 * Registers and closes the scene's windows at creation, then hides and restores the open ones as a
 * group.
 */
#include "foundation/ui/SimWindowsController.h"

#include <algorithm>
#include <utility>

namespace Vardello {

void SimWindowsController::HideAll()
{
    // A hidden window still counts as open, so a second call collects it again rather than losing
    // it.
    hiddenWindows.clear();
    for (SimWindowBase* window : windows) {
        if (window && window->IsOpen()) {
            hiddenWindows.emplace_back(window);
            window->Hide();
        }
    }
}

void SimWindowsController::ShowAll()
{
    // The list is emptied before the hooks run, so one that calls HideAll cannot disturb this
    // loop.
    for (SimWindowBase* window : std::exchange(hiddenWindows, {}))
        if (window)
            window->Unhide();
}

bool SimWindowsController::IsPlayCovered() const
{
    return std::ranges::any_of(
        windows, [](const SimWindowBase* window) { return window && window->IsOpen() && window->CoversPlay(); });
}

void SimWindowsController::OnCreate()
{
    Service<SimWindowsController>::Set(this);
    for (SimWindowBase* window : windows) {
        if (window) {
            window->RegisterService();
            window->Close();
        }
    }
}

} // namespace Vardello
