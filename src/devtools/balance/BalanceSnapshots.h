#pragma once

#include "combat/units/Spawner.h"

// What the BalanceCalculator is told of a player and of a spawner. Times are in seconds.
namespace Vardello {
class PlayerController;
}

namespace Vardello::BalanceEditor {

enum class ComboSlotType { Strike, Skill, Ultra };

struct ComboSnapshot {
    std::string name;
    ComboSlotType type = ComboSlotType::Strike;
    float baseDamage = 0;
    float cooldown = 0;
    float duration = 0;
    int handsStrikes = 0;
    int legsStrikes = 0;
    int spinStrikes = 0;
    int jumpStrikes = 0;
    int masteryLevel = 0;

    /// A filler is played whenever nothing else is ready.
    bool IsFiller() const { return cooldown <= 0.001f; }

    static ComboSnapshot DefaultStrike() { return {"BasicStrike", ComboSlotType::Strike, 10, 0, 0.9f, 2, 1}; }
    static ComboSnapshot DefaultSkill() { return {"Skill", ComboSlotType::Skill, 40, 6, 1.2f, 1, 1, 1}; }
};

struct PlayerSnapshot {
    float handsValue = 0;
    float legsValue = 0;
    float spinValue = 0;
    float jumpValue = 0;
    float hpValue = 0;
    float attackRating = 80;
    float evasionRating = 60;
    float hpMax = 120;
    std::vector<ComboSnapshot> equippedCombos{};

    static PlayerSnapshot Default() { return {.equippedCombos = {ComboSnapshot::DefaultStrike()}}; }
    /// The live player as it is now.
    static PlayerSnapshot Of(const PlayerController& player);
};

struct SpawnerSnapshot {
    std::string key;
    float enemyHpMax = 0;
    float enemyAttackDamage = 0;
    float enemyAttackCooldown = 0;
    float enemyAttackRating = 0;
    float enemyEvasionRating = 0;
    int maxAlive = 0;
    float spawnInterval = 0;
    SpawnerMode mode = SpawnerMode::Normal;
    float clearCooldownSeconds = 0;
    /// Per enemy.
    float goldMin = 0;
    float goldMax = 0;
    float energyMin = 0;
    float energyMax = 0;
    bool dropComboShards = false;
    std::string comboShardKey{};
    int comboShardAmount = 0;
    /// In percent.
    float comboShardDropChance = 0;

    /// The gold and energy ranges are copied even when their drops are switched off.
    static SpawnerSnapshot FromParams(std::string key, const EnemySpawnParams& params, int maxAlive,
                                      float spawnInterval, SpawnerMode mode, float clearCooldown);
};

} // namespace Vardello::BalanceEditor
