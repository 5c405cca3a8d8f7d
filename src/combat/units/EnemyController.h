#pragma once

#include "combat/states/ReactionStates.h"
#include "combat/units/EnemySpawnParams.h"
#include "combat/units/HitFlash.h"
#include "combat/units/Unit.h"

namespace Vardello {

class Spawner;
namespace Combat {
class EnemyComboProfiler;
}

/// The unit of every enemy. It comes from a pool, is reset, and is then set up by a spawner or a quest zone.
class EnemyController : public Unit {
public:
    static constexpr float KnockdownDuration = 3;

    /// Chooses its combos; without one it only chases.
    Ref<Combat::EnemyComboProfiler> comboProfiler;
    /// Flashes on a hit; the first renderer below when not set.
    Ref<Renderer> cachedRenderer;
    EnemyDrops drops;
    Units::EnemyDefense defense;
    float patrolInterval = 3;
    float runSpeed = 4.5f;
    float attackRadius = 5;
    float aggroRadius = 12;

    /// Back to its template's state, and out of the UnitCache.
    virtual void ResetForPool();
    /// Both take over the settings, roll the loot, join the UnitCache and start the AI.
    void SetupFromSpawner(Spawner& source);
    void SetupFromParams(const EnemySpawnParams& params);
    /// Has its combo picker choose the next attack.
    void AutoEquipAfterSpawn();
    /// Replaces the loot that it carries with a new roll.
    void PrerollLoot();

    /// Null for the enemy of a quest zone.
    Spawner* GetSpawner() const { return spawner; }
    const std::string& ForcedTargetUnitKey() const { return forcedTargetUnitKey; }
    /// The spawner's overrides, where it has any.
    std::optional<float> SpawnerAttackDamage() const { return spawnerAttackDamage; }
    std::optional<float> SpawnerAttackCooldown() const { return spawnerAttackCooldown; }
    /// The AttackRadius, widened while its next combo strikes from afar.
    float CurrentAttackRadius() const;
    bool IsInKnockback() const;
    /// Dead, knocked back or knocked down.
    bool RotationLocked() const;

    /// Pushes it away from a point, unless it is dead or down.
    void ApplyKnockback(Vec3 sourcePosition, float force, float duration);
    void ApplyKnockdown(States::StateVariants::KnockdownStateData data);
    /// Rolls whether a hit just taken knocks it down: the larger the hit, the likelier, once it is badly hurt.
    void CheckKnockdown(float damage, Vec3 sourcePosition, float force, float duration);

    /// For developers: the keys of its catalogue, and a label with its state.
    std::vector<std::string> GetComboKeys() const;
    void ShowStateDebug();

    float AttackRadius() const override;
    float AggroRadius() const override { return aggroRadius; }
    bool CanAttack(Unit* target) override;
    bool TryAttack(Unit* target) override;
    bool IsAttacking() const override { return IsPlayingCombo(); }
    Unit* TryGetCurrentTarget(float maxDistance) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    float ApplyDefense(const Combat::Strike* strike, float damage) const override;
    void OnDamaged(const HitInfo& hit) override;
    void OnDeath() override;

    /// False for what stays where it was put, whatever hits it.
    virtual bool IsMovable() const { return true; }
    void TellBotOfKill();

    /// A crate flashes as long.
    static constexpr float hitFlashDuration = 0.15f;
    HitFlash hitFlash{hitFlashDuration};

private:
    void Setup(const EnemySpawnParams& params, Spawner* source);
    void ResetBody();
    void Adopt(const EnemySpawnParams& params);
    Unit* FindClosestOfKind(std::string_view key) const;

    Ref<Spawner> spawner;
    std::string forcedTargetUnitKey;
    std::optional<float> spawnerAttackDamage;
    std::optional<float> spawnerAttackCooldown;
    Vec3 baseScale{1};
};

} // namespace Vardello
