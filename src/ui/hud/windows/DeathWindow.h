#pragma once

#include "combat/units/CombatListeners.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello::UI {

/// Shown while the player is dead.
class DeathWindow final : public SimWindow<DeathWindow>, public IDeathScreen {
public:
    void RegisterService() override
    {
        SimWindow::RegisterService();
        Service<IDeathScreen>::Set(this);
    }

    void ShowDeathScreen() override { Open(); }
    void HideDeathScreen() override { Close(); }
};

} // namespace Vardello::UI
