#pragma once

#include "engine/reactive/Atom.h"
#include "legacy/core/GameData.h"
#include "legacy/core/Price.h"
#include "legacy/models/balance/BaseStats.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"
#include "legacy/models/stats/StatContainer.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::TrainingEntry;
using Data::Scripts::TrainingMode;

class UpgradeModel;

/// A gym or business activity: a run costs energy, fills its progress from 0 to 1 and, finished, adds to the
/// all-time progress, trains its upgrade and may pay coins.
class TrainingModel final : public ChildModel<TrainingEntry, TrainingData> {
public:
    TrainingModel(Engine::Lifetime lifetime, std::shared_ptr<const TrainingEntry> entry,
                  std::shared_ptr<TrainingData> data);

    Stats::StatContainer<Stats::StatParameters>& Stats() { return stats; }
    /// Counts while the lifetime lasts, and while the enabled cell, if any, holds true.
    void RegisterStat(const Engine::Lifetime& lifetime, Stats::StatParameters parameter,
                      Stats::StatModifierValuePtr value, const Stats::StatInfo& info,
                      Stats::EnabledCell enabled = nullptr);

    const std::string& UpgradeKey() const { return Entry().upgradeKey; }
    bool HasReward() const { return Entry().hasReward; }
    const std::string& ConstructionKey() const { return Entry().constructionKey; }
    const std::string& NextTrainingKey() const { return Entry().nextTrainingKey; }
    const std::string& Description() const { return Entry().description; }
    bool IsUnlimited() const { return Entry().isUnlimited; }
    TrainingMode Mode() const { return Entry().trainingMode; }
    /// Null without an upgrade key; a key that names no upgrade throws the missing-child error.
    std::shared_ptr<UpgradeModel> Upgrade() const;
    /// Seconds of one run.
    float Duration() const;
    float PricePerSecond() const;
    /// The energy one run costs, less the discount.
    float PricePerTrainingAmount() const;
    float EnergyDiscount() const;
    float AllProgress() const { return allProgress.Value(); }
    /// The current run, 0 to 1.
    float Progress() const { return progress.Value(); }
    float MaxProgress() const;
    bool AtMaxProgress() const { return AllProgress() >= MaxProgress() && !IsUnlimited(); }
    bool CanStart() const;
    bool IsStarted() const { return isStarted.Value(); }
    void SetIsStarted(bool started) { isStarted.SetValue(started); }
    bool NeedToOpenBusiness() const { return ConstructionKey() == "business_kitchen" || HideBusiness(); }
    bool HideBusiness() const { return ConstructionKey() == "reading_room"; }
    double RewardMultiplier() const;
    /// The coins of one whole run at the upgrade's level; a training without an upgrade counts as level 1.
    Utils::Price Reward() const { return RewardAtLevelOffset(0); }
    Utils::Price PrevReward() const { return RewardAtLevelOffset(-1); }
    Utils::Price NextLevelReward() const { return RewardAtLevelOffset(1); }
    /// The experience a run finished now would grant.
    float ExpAmount() const;
    void StartTraining();
    /// Clamped to 0..1.
    void SetManualProgress(float value);
    /// Ends the run: adds its progress, trains the upgrade, charges a mini-game's energy and pays the reward.
    void FinishTraining();

    void OnInitialize() override;

private:
    Utils::Price RewardAtLevelOffset(std::int32_t offset) const;
    void GrantExperience() const;

    // Reading a stat makes it on first use.
    mutable Stats::StatContainer<Stats::StatParameters> stats;
    Engine::Atom<bool> isStarted;
    Engine::Computed<float> progress;
    Engine::Computed<float> allProgress;
};

class TrainingsModel final
    : public AutoConfiguredParentModel<TrainingModel, TrainingEntry, TrainingData, TrainingsModel> {
public:
    using Predicate = std::function<bool(const TrainingModel&)>;

    TrainingsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<TrainingEntry>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.Trainings->Lookup())
    {
    }

    const std::vector<std::shared_ptr<TrainingModel>>& All() const { return Values(); }
    /// A training that another names as its next opens once that one has reached its maximum progress; any other is
    /// open from the start.
    bool IsUnlocked(const TrainingModel& training) const;
    /// What the construction offers now: the first of its open trainings that is not at its maximum progress, else
    /// the last open one, which shows where its line ended; null when none of its trainings is open.
    std::shared_ptr<TrainingModel> OfferedAt(const std::string& constructionKey) const;
    /// On the training of the key, present and future, while the lifetime lasts; nothing for an empty key.
    void ApplyParametersByKey(const Engine::Lifetime& lifetime, const std::string& trainingKey,
                              const Balance::AppliedParameters& parameters, const Stats::StatInfo& info,
                              Predicate predicate = {});
};

} // namespace Content::Scripts::DataModels
