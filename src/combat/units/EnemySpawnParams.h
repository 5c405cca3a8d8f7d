#pragma once

#include "combat/units/EnemyDefense.h"
#include "combat/units/EnemyDrops.h"

namespace Vardello {

/// How a spawner or a quest zone sets up its enemies. A number that is not above 0 keeps the template's own value.
struct EnemySpawnParams : EnemyDrops {
    float hpMax = 50;
    /// The damage of a whole combo.
    float attackDamage = 5;
    float attackCooldown = 1.2f;
    float moveSpeed = 2;
    float runSpeed = 6;
    float detectRadius = 8;
    float attackRadius = 1.8f;
    float patrolInterval = 3;
    /// A chase ends this far from the spawner.
    float returnToSpawnerRadius = 10;
    /// The kind of unit to attack from any distance, in place of a player who comes near.
    std::string forcedTargetUnitKey = "NONE";
    Units::EnemyDefense defense;

    /// A shard of a combo that a spawner hands out once.
    bool dropComboOnFirstKill = false;
    std::string firstKillComboKey;
    bool firstKillAutoEquip = false;
    int firstKillEquipSlot = 0;

    /// Read only by the balance simulator.
    float attackRating = 30;
    float evasionRating = 30;
    float windupDuration = 0.25f;
    float recoveryVisual = 0.25f;

    static EnemySpawnParams Default() { return {}; }
};

} // namespace Vardello
