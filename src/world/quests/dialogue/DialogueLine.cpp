/*
 * Plays a line's start or completion cues in list order with the same context and entry, not
 * waiting for work that a cue has delayed.
 */
#include "world/quests/dialogue/DialogueLine.h"

#include "world/quests/dialogue/DialogueCues.h"

namespace Vardello::Quests {

void QuestStepDialogueLine::PlayOnStartDialogueCues(const DialogueCueContext* context, const DialogueEntry& entry) const
{
    for (const auto& cue : cuesOnStart)
        cue->Play(context, entry);
}

void QuestStepDialogueLine::PlayCompleteCues(const DialogueCueContext* context, const DialogueEntry& entry) const
{
    for (const auto& cue : cuesOnComplete)
        cue->Play(context, entry);
}

} // namespace Vardello::Quests
