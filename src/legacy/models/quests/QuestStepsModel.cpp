/*
 * Keeps the saved steps of quests and carries each through its active time. Progress and goal are
 * computed values over the step's record and the balance table, so a step is completed as soon as
 * the one reaches the other, with no flag of its own. A quest creates its steps here under its own
 * key, then activates and deactivates them; the listening itself is done by the configured step
 * object. Activation leaves the step's guid in a queue from which pointers are made later, and
 * deactivation removes the pointer.
 */
#include "legacy/models/quests/QuestStepsModel.h"

#include "legacy/models/balance/Balance.h"
#include "legacy/models/quests/QuestServices.h"
#include "legacy/models/quests/QuestsModel.h"

namespace Content::Scripts::Data::Scripts {

// Hands the step's drop key to the loot system for immediate collection; while no loot system is
// registered, nothing is collected.
void QuestStep::Deactivate(DataModels::QuestStepModel& step)
{
    if (auto* loot = Utils::Service<ILootSpawnSystem>::Get())
        loot->CollectImmediate(step.DropKey());
}

} // namespace Content::Scripts::Data::Scripts

namespace Content::Scripts::DataModels {

QuestStepModel::QuestStepModel(Engine::Lifetime lifetime, std::shared_ptr<const QuestStepConfig> entry,
                               std::shared_ptr<QuestStepData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      progress(lifetime, [this] { return Data().Progress->Value(); }),
      goal(lifetime, [this] { return Balance::Balance::QuestSteps::GetGoal(QuestStepKey()); })
{
}

std::shared_ptr<QuestModel> QuestStepModel::Owner() const
{
    auto owner = Utils::Service<QuestsModel>::Require().TryGet(OwnerKey());
    if (!owner)
        Engine::Log::Error("invalid owner key");
    return owner;
}

void QuestStepModel::AddProgress(float amount)
{
    // Bounded at the goal: with progress 3, goal 6 and amount 5 the record gets 6, not 8.
    Data().Progress->SetValue(std::min(Progress() + amount, Goal()));
}

void QuestStepModel::Activate()
{
    Step().Activate(*this);
    // A step that completed inside its activation has been deactivated already: its pointer would never go.
    if (!IsCompleted())
        Utils::Service<QuestStepsModel>::Require().EnqueuePointerCreation(Guid());
}

void QuestStepModel::Deactivate()
{
    Step().Deactivate(*this);
    if (auto* pointers = Utils::Service<IQuestPointers>::Get())
        pointers->RemovePointer(Guid());
}

QuestStepsModel::QuestStepsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<QuestStepConfig>> config,
                                 GameData& data)
    : MultiKeyedParentModel(std::move(lifetime), std::move(config), data.QuestSteps->Lookup(),
                            [](const QuestStepData& record) { return record.QuestStepKey->Value().value_or(""); })
{
}

void QuestStepsModel::RegisterFactory()
{
    SetChildFactory([](Engine::Lifetime lifetime, std::shared_ptr<const QuestStepConfig> entry,
                       std::shared_ptr<QuestStepData> data) {
        return std::make_shared<QuestStepModel>(std::move(lifetime), std::move(entry), std::move(data));
    });
}

std::shared_ptr<QuestStepModel> QuestStepsModel::CreateChild(const std::string& guid, const std::string& entryKey,
                                                             const std::string& ownerKey)
{
    // Checked before the record is made, so an unknown key leaves nothing behind in the saved
    // data.
    if (!GetConfig().TryGetConfigByKey(entryKey)) {
        Engine::Log::Info("Invalid quest entry key " + entryKey);
        return nullptr;
    }
    // The owner key written here is what later ties the step to its quest; the steps themselves
    // are grouped by configuration key, which several quests may share.
    CreateData(guid, [&](QuestStepData& record) {
        record.QuestStepKey->SetValue(entryKey);
        record.Progress->SetValue(0);
        record.Owner->SetValue(ownerKey);
    });
    return TryGetByGuid(guid);
}

bool QuestStepsModel::TryDequeuePointerCreation(std::string& stepGuid)
{
    // On an empty queue the caller's string stays as it was.
    if (PointerCreationQueue.empty())
        return false;
    stepGuid = std::move(PointerCreationQueue.front());
    PointerCreationQueue.pop_front();
    return true;
}

} // namespace Content::Scripts::DataModels
