/*
 * Ties dialogue quest steps to the NPCs that must be talked to. An activated step adds itself to
 * its NPC's list and a deactivated one takes itself off; the NPC can talk while that list has
 * entries or its own quest waits to be started. Changes to either raise the talk-state callback.
 */
#include "legacy/models/quests/NpcsModel.h"

#include "legacy/models/quests/QuestServices.h"

namespace Content::Scripts::Data::Scripts {

std::optional<Engine::Vec3> QuestStepDialog::TargetLocator() const
{
    const auto* npcs = Utils::Service<INpcsCache>::Get();
    return npcs ? npcs->GetNpcPosition(npcKey) : std::nullopt;
}

void QuestStepDialog::Activate(DataModels::QuestStepModel& step)
{
    if (step.IsCompleted())
        return;
    QuestStep::Activate(step);
    Utils::Service<DataModels::NpcsModel>::Require().Get(npcKey).AddDialogue(step.Self());
}

void QuestStepDialog::Deactivate(DataModels::QuestStepModel& step)
{
    QuestStep::Deactivate(step);
    Utils::Service<DataModels::NpcsModel>::Require().Get(npcKey).RemoveDialogue(step.Self());
}

} // namespace Content::Scripts::Data::Scripts

namespace Content::Scripts::DataModels {

void NpcModel::OnInitialize()
{
    ChildModel::OnInitialize();
    // The list is not saved; activated steps fill it again.
    DialogueSteps.clear();
}

std::shared_ptr<QuestModel> NpcModel::Quest() const
{
    return IsQuestStarter() ? Utils::Service<QuestsModel>::Require().TryGet(QuestKey()) : nullptr;
}

bool NpcModel::IsAvailableToStartQuest() const
{
    const auto quest = Quest();
    return quest && !quest->Started();
}

void NpcModel::StartQuest()
{
    if (!IsAvailableToStartQuest())
        return;
    Quest()->StartQuest();
    OnTalkStateChange.Raise();
}

void NpcModel::AddDialogue(const std::shared_ptr<QuestStepModel>& step)
{
    if (!dynamic_cast<const Data::Scripts::QuestStepDialog*>(&step->Step()))
        return;
    DialogueSteps.push_back(step);
    // Raised after the list has changed, so a listener that asks CanTalk gets the new answer.
    OnTalkStateChange.Raise();
}

void NpcModel::RemoveDialogue(const std::shared_ptr<QuestStepModel>& step)
{
    // A step that was never listed, such as one already completed at activation, ends here without
    // raising the callback.
    const auto found = std::ranges::find(DialogueSteps, step);
    if (found == DialogueSteps.end())
        return;
    DialogueSteps.erase(found);
    OnTalkStateChange.Raise();
}

} // namespace Content::Scripts::DataModels
