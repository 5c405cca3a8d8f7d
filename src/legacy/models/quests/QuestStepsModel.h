#pragma once

#include "legacy/core/GameData.h"
#include "legacy/core/KeyedParentModels.h"
#include "legacy/models/quests/QuestConfigs.h"

#include <deque>

namespace Content::Scripts::DataModels {

using Data::Scripts::QuestStepConfig;
class QuestModel;

/// One saved step of a started quest, owned by that quest and carrying its own progress.
class QuestStepModel final : public ChildModel<QuestStepConfig, QuestStepData> {
public:
    QuestStepModel(Engine::Lifetime lifetime, std::shared_ptr<const QuestStepConfig> entry,
                   std::shared_ptr<QuestStepData> data);

    Data::Scripts::QuestStep& Step() const { return *Entry().step; }
    std::shared_ptr<QuestStepModel> Self() { return std::static_pointer_cast<QuestStepModel>(shared_from_this()); }
    std::string QuestStepKey() const { return Data().QuestStepKey->Value().value_or(""); }
    const std::string& Guid() const { return Data().Guid(); }
    const std::string& DropKey() const { return Entry().dropRewardKey; }
    std::string OwnerKey() const { return Data().Owner->Value().value_or(""); }
    float Progress() const { return progress.Value(); }
    float Goal() const { return goal.Value(); }
    /// Null, with an error logged, when no quest has the owner's key.
    std::shared_ptr<QuestModel> Owner() const;
    bool IsCompleted() const { return Progress() >= Goal(); }
    float RequiredToComplete() const { return std::max(0.f, Goal() - Progress()); }
    /// Never past the goal.
    void AddProgress(float amount);
    /// Lets the step listen, and asks for its pointer unless the step completed at once.
    void Activate();
    /// Stops it listening and removes its pointer.
    void Deactivate();

private:
    Engine::Computed<float> progress;
    Engine::Computed<float> goal;
};

/// The steps of every started quest, keyed by guid and grouped by their configuration key.
class QuestStepsModel final : public MultiKeyedParentModel<QuestStepModel, QuestStepConfig, QuestStepData> {
public:
    QuestStepsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<QuestStepConfig>> config, GameData& data);

    const std::vector<std::shared_ptr<QuestStepModel>>& All() const { return Values(); }
    /// A saved step of the entry for the quest; null, logged, for a key the configuration lacks.
    std::shared_ptr<QuestStepModel> CreateChild(const std::string& guid, const std::string& entryKey,
                                                const std::string& ownerKey);
    /// The steps whose pointer the world should make, oldest first.
    void EnqueuePointerCreation(const std::string& stepGuid) { PointerCreationQueue.push_back(stepGuid); }
    bool TryDequeuePointerCreation(std::string& stepGuid);

    void RegisterFactory() override;
    void RegisterService() override { StoreIn<QuestStepsModel>(); }

    std::deque<std::string> PointerCreationQueue;
};

} // namespace Content::Scripts::DataModels
