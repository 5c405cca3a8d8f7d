/*
 * Runs quests as chains of steps and derives the lists that show them. A start creates the step
 * records and activates the first; from then on progress enters through the quest, which fills the
 * active step, deactivates it when full and moves the saved index on. That index is a position in
 * the quest's computed step list, so the two must keep the same order. After a load the active
 * step is activated again, since activation is what makes it listen.
 */
#include "legacy/models/quests/QuestsModel.h"

#include "legacy/core/RecordGuids.h"
#include "legacy/core/UserDataService.h"

#include <numeric>

namespace Content::Scripts::DataModels {

namespace {

using Quests = std::vector<std::shared_ptr<QuestModel>>;

Quests Filter(const Quests& quests, const std::function<bool(const QuestModel&)>& keep)
{
    Quests kept;
    for (const auto& quest : quests)
        if (keep(*quest))
            kept.push_back(quest);
    return kept;
}

} // namespace

QuestModel::QuestModel(Engine::Lifetime lifetime, std::shared_ptr<const QuestConfig> entry,
                       std::shared_ptr<QuestData> data)
    : ChildModel(lifetime, std::move(entry), std::move(data)),
      steps(lifetime,
            [this] {
                std::vector<std::shared_ptr<QuestStepModel>> mine;
                // The step model holds the steps of all quests together, so the quest picks its
                // own by owner key; this list is recomputed when what it read changes.
                for (const auto& step : Utils::Service<QuestStepsModel>::Require().All())
                    if (step->OwnerKey() == Key())
                        mine.push_back(step);
                return mine;
            }),
      isCompleted(lifetime, [this] {
          // The test for a start comes first because all_of is true for an empty list: a quest
          // that has not made its steps yet would otherwise count as completed.
          return Started() && std::ranges::all_of(Steps(), [](const auto& step) { return step->IsCompleted(); });
      })
{
}

std::shared_ptr<QuestStepModel> QuestModel::ActiveStep() const
{
    const std::int32_t index = StepIndex();
    const auto& all = Steps();
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    return index >= 0 && index < static_cast<std::int32_t>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
}

float QuestModel::CurrentProgress() const
{
    return std::accumulate(Steps().begin(), Steps().end(), 0.f,
                           [](float sum, const auto& step) { return sum + step->Progress(); });
}

float QuestModel::MaxProgress() const
{
    return std::accumulate(Steps().begin(), Steps().end(), 0.f,
                           [](float sum, const auto& step) { return sum + step->Goal(); });
}

void QuestModel::StartQuest()
{
    if (Started())
        return;
    auto& questSteps = Utils::Service<QuestStepsModel>::Require();
    for (const std::string& stepKey : Entry().stepKeys)
        questSteps.CreateChild(NewRecordGuid(), stepKey, Key());
    // The start flag and the index must be set before the first step is activated. A step may
    // complete inside its activation, for instance when the item is owned already, and the
    // progress it then sends through this quest is dropped while the quest is not started.
    Data().Started->SetValue(true);
    Data().StepIndex->SetValue(0);
    if (const auto first = ActiveStep())
        first->Activate();
}

void QuestModel::AddProgress(float amount)
{
    if (amount <= 0 || IsCompleted() || !Started())
        return;
    while (amount > 0) {
        const auto step = ActiveStep();
        if (!step)
            break;
        // Takes no more than the step still needs, and the rest goes on to the next one. With 2
        // and 3 still needed and an amount of 4, the first step takes 2 and ends, and the second
        // takes the other 2 and stays active.
        const float portion = std::min(amount, step->RequiredToComplete());
        step->AddProgress(portion);
        if (step->IsCompleted()) {
            step->Deactivate();
            // The index stays on the last step when that one completes, so it never points past
            // the list.
            if (StepIndex() + 1 >= static_cast<std::int32_t>(Steps().size()))
                break;
            // Moved before the activation, so that progress sent from inside it lands on the new
            // step and not on the finished one.
            Data().StepIndex->SetValue(StepIndex() + 1);
            ActiveStep()->Activate();
        }
        amount -= portion;
    }
    IUserDataService::SaveThroughSlot();
}

void QuestModel::OnInitialize()
{
    ChildModel::OnInitialize();
    if (!Started() || IsCompleted())
        return;
    // A save made while a step was completing (its drop saves) holds the step as done under the index that had not
    // moved on yet; a process killed just then would otherwise wait on that step for ever.
    while (ActiveStep() && ActiveStep()->IsCompleted() && StepIndex() + 1 < static_cast<std::int32_t>(Steps().size()))
        Data().StepIndex->SetValue(StepIndex() + 1);
    if (const auto active = ActiveStep())
        active->Activate();
}

QuestsModel::QuestsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<QuestConfig>> config, GameData& data)
    : AutoConfiguredParentModel(lifetime, std::move(config), data.Quests->Lookup()),
      activeQuests(
          lifetime,
          [this] { return Filter(Values(), [](const QuestModel& q) { return q.Started() && !q.IsCompleted(); }); }),
      questToShow(lifetime,
                  [this] {
                      // Two passes give the order: running quests first, completed ones after
                      // them, each group in the order of the parent's values.
                      Quests shown =
                          Filter(Values(), [](const QuestModel& q) { return q.Started() && !q.IsCompleted(); });
                      for (const auto& done : Filter(Values(), [](const QuestModel& q) { return q.IsCompleted(); }))
                          shown.push_back(done);
                      return shown;
                  }),
      selectedToPreview(
          lifetime, [this] { return TryFind([](const QuestModel& quest) { return quest.SelectedToPreview.Value(); }); })
{
}

} // namespace Content::Scripts::DataModels
