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
    /// Closes, and tells the player, who stands at home now, where he is.
    void HideDeathScreen() override;
};

} // namespace Vardello::UI
