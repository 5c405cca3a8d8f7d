#pragma once

#include "legacy/core/GameData.h"
#include "legacy/core/Price.h"
#include "legacy/models/balance/BaseStats.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/UpgradeAvailability.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::UpgradeEntry;

/// A levelled bonus on a unit kind, a combo kind, a training or the energy, gated by its construction's level, raised
/// by experience or coins. Its bonus keeps the level it had when the older root started.
class UpgradeModel final : public ChildModel<UpgradeEntry, UpgradeData> {
public:
    static constexpr std::int32_t Unlimited = std::numeric_limits<std::int32_t>::max();

    UpgradeModel(Engine::Lifetime lifetime, std::shared_ptr<const UpgradeEntry> entry,
                 std::shared_ptr<UpgradeData> data);

    std::int32_t Level() const { return level.Value(); }
    float Exp() const { return exp.Value(); }
    const std::string& ConstructionKey() const { return Entry().constructionKey; }
    const std::string& UnitUpgradeKey() const { return Entry().unitUpgradeKey; }
    const std::string& UpgradeEffect() const { return Entry().upgradeEffect; }
    const std::string& RewardComboKeyAtUpgrade() const { return Entry().rewardComboKeyAtUpgrade; }
    /// The gating construction; null without one.
    std::shared_ptr<ConstructionModel> Construction() const { return construction.Value(); }
    /// 1 without a construction.
    std::int32_t ConstructionLevel() const;
    std::int32_t RequiredConstructionLevelToUnlock() const;
    std::vector<std::int32_t> MaxLevels() const;
    /// 0 while the construction is below its unlock level; the last cap, or Unlimited, without a construction.
    std::int32_t MaxLevel() const { return maxLevel.Value(); }
    bool AtMaxLevel() const { return Level() >= MaxLevel(); }
    float RequiredExpToNextLevel() const;
    float RequiredExpToNextNextLevel() const;
    /// The price of the step from Level to the next.
    Utils::Price UpgradePrice() const;
    Balance::AppliedParameters UnitAppliedParameters() const;
    Balance::AppliedParameters ComboAppliedParameters() const;
    Balance::AppliedParameters TrainingAppliedParameters() const;
    Balance::AppliedParameters EnergyAppliedParameters() const;
    const UpgradeUnlockCondition& UnlockCondition() const { return unlockCondition.Value(); }
    /// Follows the level, the cap and the wallet; the unlock condition plays no part.
    const UpgradeAvailability& Availability() const { return upgradeAvailability.Value(); }
    /// Adds experience to an unlocked upgrade below its cap, rising as many levels as it covers up to the cap; true
    /// when it rose.
    bool AddExp(float amount);
    /// Pays and raises one level, saving the raised level and its reward combo at once; false when not available.
    bool TryUpgrade();
    /// Raises one level, with the floating text when asked.
    void DoLevelUp(bool withFloatingText);
    void UnlockByCheat() { DoLevelUp(false); }
    /// The cap offered under a construction: the first cap the upgrade has not reached, or the one of the
    /// construction's level above its unlock level; the last cap when neither is in the list.
    std::int32_t CalcMaxUpgradeLvl() const;

    /// Registers the bonuses of the level that the upgrade has now, which they keep; they count while the upgrade is
    /// unlocked, as the screens show it.
    void OnInitialize() override;
    /// How a stat's breakdown names the bonuses: by the upgrade's name, under the building that sells it, or under
    /// the fighting that raises it when it belongs to none, so that the player can find where each comes from.
    Stats::StatInfo BonusLabel() const;

private:
    /// The bonuses, fixed to a level, on the targets for as long as the lifetime lasts.
    struct Bonuses {
        Balance::AppliedParameters unit, combo, training, energy;
    };
    void ApplyBonuses(const Engine::Lifetime& lifetime, const Bonuses& bonuses) const;
    /// What follows a raised level: the text, and with both keys set, the effect and the combo; true when it granted
    /// a combo.
    bool OnLevelRaised(bool withFloatingText) const;

    Engine::Computed<std::int32_t> level;
    Engine::Computed<float> exp;
    Engine::Computed<std::shared_ptr<ConstructionModel>> construction;
    Engine::Computed<std::int32_t> maxLevel;
    Engine::Computed<UpgradeUnlockCondition> unlockCondition;
    Engine::Computed<UpgradeAvailability> upgradeAvailability;
    /// The span of the bonuses' counting, which ends whenever the upgrade is locked.
    Engine::LifetimeController unlockedBonuses;
};

class UpgradesModel final : public AutoConfiguredParentModel<UpgradeModel, UpgradeEntry, UpgradeData, UpgradesModel> {
public:
    UpgradesModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<UpgradeEntry>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Upgrades->Lookup())
    {
    }

    const std::vector<std::shared_ptr<UpgradeModel>>& All() const { return Values(); }
    /// A new record starts at the upgrade's initial level.
    void ConfigureData(const UpgradeEntry& childEntry, UpgradeData& childData, bool created) override;
    /// The first upgrade of the unit kind whose bonus at its level holds the limb's stat; null when none does.
    std::shared_ptr<UpgradeModel> TryGetLimbUpgrade(const std::string& unitKey, Stats::StatParameters limb) const;
};

} // namespace Content::Scripts::DataModels
