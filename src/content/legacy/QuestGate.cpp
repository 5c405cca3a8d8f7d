/*
 * Polls one quest's completion on update and, the first time it is found done, activates the
 * waiting object and switches itself off, which ends the polling.
 */
#include "content/legacy/QuestGate.h"

#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/QuestsModel.h"

namespace Vardello::Content {

bool QuestGate::IsOpen() const
{
    const auto* quests = ::Content::Scripts::Utils::Service<::Content::Scripts::DataModels::QuestsModel>::Get();
    const auto quest = quests ? quests->TryGet(questKey) : nullptr;
    return quest && quest->IsCompleted();
}

void QuestGate::OnUpdate()
{
    // Without an object to open, the quest is not looked up and the gate stays enabled.
    if (!gated || !IsOpen())
        return;
    gated->SetActive(true);
    // Open for good: a completed quest never becomes undone.
    SetEnabled(false);
}

} // namespace Vardello::Content
