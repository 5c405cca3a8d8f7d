#pragma once

#include "combat/combos/PlayerComboInventory.h"
#include "combat/stats/MainStatsXP.h"
#include "combat/units/HitFlash.h"
#include "combat/units/PlayerControls.h"
#include "combat/units/PlayerEnergy.h"
#include "combat/units/PositionLog.h"
#include "combat/units/Unit.h"
#include "foundation/util/IMapElement.h"

namespace Vardello {

class CurrenciesModel;
class EnemyController;
namespace Potions {
class HealthPotion;
}
namespace Upgrades {
class UpgradableStatModifier;
}

/// The player's fighter, with everything that the player owns. In its Service slot from its creation.
class PlayerController final : public Unit, public PlayerEnergy, public Minimap::IMapElement {
public:
    PlayerController();
    ~PlayerController() override;

    /// Both are loaded on the first frame.
    MainStatsXP stats;
    Combat::PlayerComboInventory combos;
    /// Exists from creation.
    std::unique_ptr<CurrenciesModel> wallet;
    /// Null before the first frame.
    std::unique_ptr<Potions::HealthPotion> healthPotion;
    /// The keys of where the player is; both exist from creation.
    std::optional<Savable<std::string>> currentLocation;
    std::optional<Savable<std::string>> currentMapZone;

    PlayerControls controls{*this};
    /// Flashes on a hit; the first renderer below when not set.
    Ref<Renderer> cachedRenderer;
    /// The model is dyed so far, from 0 to 1, towards this colour.
    Color blockColor{0.3f, 0.6f, 1};
    float blockTint = 0;
    std::string mapIconKey = "map_item_player";
    float mapIconScale = 1.5f;

    /// Empty before creation.
    std::string CurrentMapZoneKey() const;
    /// Amounts that are not above 0 are ignored.
    void AddStatsExp(float hands, float legs, float spin, float jump, float health);
    /// Whether some unlocked combo has a strike of the technique "Hands", "Legs", "Spin" or "Jump".
    bool HasUnlockedComboForStat(std::string_view statKey) const;
    /// One figure for the strength of the equipped combos and the stats behind them.
    float CalculatePower() const;
    /// The nearest enemy or crate that can be targeted from here, or null.
    EnemyController* FindClosestEnemy(float maxDistance) const;

    /// Moves along the navigation mesh, and logs the move under the reason.
    void ChangePosition(Vec3 delta, std::string_view reason);
    /// The input action that walks the hero, which Inputs::Move reads.
    static constexpr std::string_view MoveActionName = "Move";
    /// A stick's deflection as a level direction, as seen by the main camera.
    static Vec3 InputToWorldDirection(Vec2 input);
    /// The same of the player's stick now.
    static Vec3 ReadInputWorldDir();

    /// For developers: the latest moves, the same written below the data folder, and a label over the fighter.
    const PositionLog& PositionLogs() const { return positionLog; }
    void ExportPositionLogsCSV() const;
    void DebugUpdate();

    void SetHp(double value) override;
    float MoveSpeed() const override;
    float AttackRadius() const override { return 4; }
    float AggroRadius() const override { return 15; }
    float GetAttackRating() const override { return 60; }
    float GetEvasionRating() const override { return 60; }
    Unit* TryGetCurrentTarget(float maxDistance) override;

    Vec3 Position() const override { return Object().Position(); }
    Quat Rotation() const override { return Object().Rotation(); }
    std::string IconKey() const override { return mapIconKey; }
    Minimap::MapPriority Priority() const override { return Minimap::MapPriority::Player; }
    bool IgnoreFogOfWar() const override { return true; }
    bool IsStatic() const override { return false; }
    bool CanRotateIcon() const override { return true; }
    bool IsVisibleOnMap() const override { return IsAlive(); }
    float IconScale() const override { return mapIconScale; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDamaged(const HitInfo& hit) override;
    void OnDeath() override;

    void BindMaxHp();
    void LoadCombos();
    void LoadPosition();
    void LoadStats();
    void LoadHp();
    void FlushState();

    std::optional<Savable<Vec3>> playerPosition;
    std::optional<Savable<double>> savedHp;
    std::unique_ptr<Upgrades::UpgradableStatModifier> hpUpgrade;
    static constexpr float hitFlashDuration = 0.2f;
    HitFlash hitFlash{hitFlashDuration};
    PositionLog positionLog;
};

} // namespace Vardello
