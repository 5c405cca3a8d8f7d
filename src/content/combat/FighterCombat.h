#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Animator;
}

namespace Vardello {
class AnimComboController;
class EnemyController;
class Unit;
} // namespace Vardello

namespace Vardello::Content {

/// How an enemy fights: which combos of the enemy catalogue it knows, and how often it uses each.
enum class FightingStyle {
    // Common enemies: quick blows, and at most one small telegraphed attack.
    Brawler,
    Kicker,
    Bruiser,
    Martial,
    Bomber,
    // Elites: wider telegraphed attacks.
    EliteBrute,
    EliteMartial,
    EliteBomber,
    // Bosses: a repertoire of large ones.
    BossBrawler,
    BossBrute,
    BossMartial,
    BossWarlord,
};

/// Lets a fighter under construction play combos: adds the executor, the animation driver and the camera's impulse
/// source to its root, and fills its comboExecutor, cameraShakeImpulse, hitEffect and goneEffect. The unit's modelRoot,
/// footPoint and strikers are the caller's to set; modelRoot is the animator's object or one above it.
void AddCombat(Unit& fighter, Animator& animator);
/// After AddCombat: adds the enemy's combo picker with the repertoire of a style, and fills its comboProfiler.
void AddFightingStyle(EnemyController& enemy, FightingStyle style);
/// The part of AddCombat that a fighter needs to act strikes out without landing them.
AnimComboController& AddCombatAnimation(Unit& fighter, Animator& animator);

/// Loads the enemies' combos and repertoires now, so that a mistake in them stops the start and not a later spawn.
void CheckFightingStyles();

} // namespace Vardello::Content
