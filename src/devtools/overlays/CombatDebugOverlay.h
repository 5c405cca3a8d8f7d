#pragma once

#include "devtools/gui/DevOverlay.h"

namespace Vardello::Cheats {

/// Shows every fighter's ranges, target and hit points, and the shape of the player's current strike.
class CombatDebugOverlay final : public SwitchedOverlay<CombatDebugOverlay, Key::F2> {
public:
    /// The panel's sliders. They are written to the preferences to be noted down; the game reads none of them.
    struct Tuning {
        float playerAttackRadius = 4;
        float enemyAttackMul = 1;
        float enemyAggroMul = 1;
    };

    static Tuning& Tuned() { return Global<Tuning>(); }

private:
    void Draw() override;
};

} // namespace Vardello::Cheats
