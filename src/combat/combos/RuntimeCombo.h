#pragma once

#include "combat/Balance/ComboBalance.h"
#include "combat/combos/Combo.h"
#include "combat/combos/ComboMastery.h"
#include "combat/combos/ComboStatType.h"
#include "combat/stats/StatContainer.h"

#include <optional>

namespace Vardello {
class Cost;
class MainStatsXP;
} // namespace Vardello

namespace Vardello::Combat {

/// One owner's live copy of a combo. An enemy's is a bare carrier of a definition, a damage and a cooldown; the
/// player's, once initialised, also has saved progression, mastery and stats.
class RuntimeCombo : public Tracked {
public:
    explicit RuntimeCombo(std::shared_ptr<const Combo> def = nullptr);
    ~RuntimeCombo() override;

    /// Makes this one of the player's combos: binds its saved progression and builds its stats.
    void Initialize();

    /// Empty without a definition.
    const std::string& Key() const;
    bool IsValid() const { return def && def->IsValid(); }
    int StrikeCount() const { return def ? def->StrikeCount() : 0; }
    const Strike* GetStrike(int index) const { return def ? def->GetStrike(index) : nullptr; }

    /// The saved progression, held within its valid range whatever the save says.
    bool IsUnlocked() const;
    int Level() const;
    int Tier() const;
    /// The slot, or -1.
    int EquippedIndex() const;
    bool IsEquipped() const { return EquippedIndex() >= 0; }
    /// Both are null for an enemy's combo.
    ComboMastery* Mastery() const;
    Stats::StatContainer<ComboStatType>* Stats() const;
    /// The value of one of its stats; 0 for an enemy's combo.
    float StatValue(ComboStatType type) const;

    /// These two tell nobody; PlayerComboInventory's do.
    void Equip(int slot);
    void Unequip();

    /// The upgrade's price depends on the current level and tier.
    Cost UnlockCost() const;
    Cost UpgradeCost() const;
    /// The highest level at the highest tier.
    int MaxLevel() const;
    /// Still locked, or below the highest level, and the player's wallet can pay.
    bool CanUnlock() const;
    bool CanUpgrade() const;
    /// Pays from the player's wallet; false when it cannot. Callers check that the combo is still locked.
    bool TryUnlock();
    /// Unlocks without cost.
    void HardUnlock();
    /// Pays for the next level; false at the maximum or when the wallet cannot pay.
    bool TryUpgrade();
    /// For developers: the highest tier and level at once, free.
    void MaxLevelAndTierCheats();

    /// The damage stat of a player's combo; for an enemy's, the balance's damage at its level with those stats.
    float GetDamage(const MainStatsXP& mainStats) const;
    /// The definition's damage at its level, before any stat.
    float GetBaseDamage() const;
    /// The balance's damage one level up.
    float GetNextDamage(const MainStatsXP& mainStats) const;
    Balance::ComboBalance::TechniqueBreakdown GetDamageBreakdown(const MainStatsXP& mainStats) const;
    /// In seconds: the cooldown stat of a player's combo, the balance's for an enemy's.
    float GetBaseCooldown() const;
    /// Of all its strikes with their delays, in seconds.
    float GetDuration() const;
    float GetRarityMultiplier() const;
    /// GetDamage over GetDuration.
    float GetDps(const MainStatsXP& mainStats) const;

    /// The cooldown runs on scaled time and is not saved.
    bool Ready() const;
    /// Lasts GetBaseCooldown from now.
    void StartCooldown();
    void ResetCooldown() { nextReadyAt = 0; }
    float GetCooldownRemaining() const;

    /// Raised when a player combo becomes unlocked, and at start-up for each one that already is.
    static Event<RuntimeCombo&>& OnPlayerAnyUnlocked();
    static void RaisePlayerAnyUnlocked(RuntimeCombo& combo) { OnPlayerAnyUnlocked().Raise(combo); }

    std::shared_ptr<const Combo> def;
    /// The damage of the whole combo when an enemy plays it.
    std::optional<float> enemyDamageOverride;
    /// After an unlock, an upgrade or a new mastery level.
    Event<> OnChanged;

private:
    struct Progression;

    /// Throws for an enemy's combo.
    Progression& OwnProgression() const;
    void RegisterStats();
    void NotifyStatsChanged();

    std::unique_ptr<Progression> progression;
    double nextReadyAt = 0;
};

} // namespace Vardello::Combat
