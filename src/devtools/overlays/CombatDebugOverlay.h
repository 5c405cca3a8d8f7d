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

    // Preference keys under which the panel notes its values down.
    static constexpr const char* PP_PLAYER_ATK = "cdbg_playerAtk";
    static constexpr const char* PP_ENEMY_ATK = "cdbg_enemyAtkMul";
    static constexpr const char* PP_ENEMY_AGGRO = "cdbg_enemyAggroMul";
    static constexpr const char* PP_LUNGE = "cdbg_lungeDist";
    static constexpr const char* PP_HIT_RADIUS = "cdbg_hitRadius";
    static constexpr const char* PP_LUNGE_SEARCH = "cdbg_lungeSearch";

    // The colours of what it draws over the world, which its legend repeats.
    static constexpr Color AUTO_TARGET{0.3f, 0.75f, 1, 0.85f};
    static constexpr Color DAMAGE_ZONE{1, 0.25f, 0.4f, 1};
    static constexpr Color AOE_ZONE{0.7f, 0.4f, 1, 0.95f};
    static constexpr Color ENEMY_ATTACK{1, 0.35f, 0.35f, 0.95f};
    static constexpr Color ENEMY_AGGRO{1, 0.65f, 0.25f, 0.55f};
    static constexpr Color TARGET_LINE{1, 1, 0.2f, 0.9f};

private:
    void Draw() override;
};

} // namespace Vardello::Cheats
