/*
 * Builds the texts that the quest views share, from localization keys made of a fixed prefix and
 * the key of the quest, step or NPC. Amounts and times go in as named arguments, so the localized
 * text decides where they appear.
 */
#include "ui/screens/quests/QuestTexts.h"

#include "foundation/text/FormatUtils.h"
#include "foundation/text/LocalizationUtils.h"
#include "world/npc/Npc.h"

namespace Vardello::UI::Quests {

using LocalizationUtils::Localize;
using LocalizationUtils::Named;

namespace {

std::string RemainingTimeText(const RuntimeQuestStep& step)
{
    // Tested before the timer, so a finished step reads as completed even if its countdown had
    // started.
    if (step.IsCompleted())
        return "COMPLETED";
    return step.TimerStarted() ? TimeUtils::FormatSeconds(RemainingSeconds(step)) : "NOT ACTIVE";
}

} // namespace

std::string QuestTitle(const RuntimeQuest& quest)
{
    return Localize("QUEST_NAME_" + quest.Key());
}

std::string StepText(const RuntimeQuestStep& step)
{
    return Localize("QUEST_STEP_NAME_" + step.Key(), Named("progress", FormatUtils::Format(step.Progress())),
                    Named("goal", FormatUtils::Format(step.GoalAmount())),
                    Named("remainingTime", RemainingTimeText(step)));
}

std::string OfferText(const RuntimeQuest& quest)
{
    const Npc* giver = Npc::GiverOf(quest);
    std::string name;
    // A missing giver and a giver without a localized name both end in the general offer, which
    // names nobody.
    if (giver && LocalizationUtils::HasLocalization("NPC_NAME_" + giver->npcKey, name))
        return Localize("QUEST_OFFER_TALK", Named("npc", name));
    return Localize("QUEST_OFFER");
}

int RemainingSeconds(const RuntimeQuestStep& step)
{
    return step.HasTimeLimit() && step.TimerStarted() ? step.RemainingSecondsToEnd() : 0;
}

} // namespace Vardello::UI::Quests
