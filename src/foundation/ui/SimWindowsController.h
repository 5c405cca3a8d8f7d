#pragma once

#include "foundation/ui/SimWindowBase.h"

#include <vector>

namespace Vardello {

/// Makes the scene's windows reachable through their slots, and clears the screen for a full-screen sequence.
class SimWindowsController : public Component {
public:
    /// Every window of the scene; they are registered and closed when the controller is created.
    std::vector<Ref<SimWindowBase>> windows;

    /// Hides every open window, and remembers exactly those.
    void HideAll();
    /// Unhides those of them that are still open, and forgets them.
    void ShowAll();
    /// Whether an open window, hidden or not, covers the play.
    bool IsPlayCovered() const;

private:
    void OnCreate() override;

    std::vector<Ref<SimWindowBase>> hiddenWindows;
};

} // namespace Vardello
