/*
 * Keeps one quest's title and step text current, redrawing when the quest reports a change or when
 * the active step's countdown reaches another second.
 */
#include "ui/screens/quests/QuestInfoHudView.h"

#include "engine/ui/Text.h"

namespace Vardello::UI::Quests {

void QuestInfoHudView::Bind(const std::any& data)
{
    if (const auto* record = std::any_cast<QuestRef>(&data))
        BindQuest(*record);
}

void QuestInfoHudView::Unbind(const std::any& /*data*/)
{
    BindQuest(nullptr);
}

void QuestInfoHudView::BindQuest(RuntimeQuest* value)
{
    // Letting go of the old quest first keeps the view subscribed to one quest at most, even when
    // the same one is bound twice.
    if (quest)
        quest->OnChanged.Unsubscribe(*this);
    quest = value;
    if (quest)
        quest->OnChanged.Subscribe(*this, &QuestInfoHudView::UpdateView);
    UpdateView();
}

void QuestInfoHudView::OnUpdate()
{
    // A running timer is no change to the quest.
    const RuntimeQuestStep* step = quest ? quest->ActiveStep() : nullptr;
    // From 90 to 89 seconds this redraws once; further frames within that second find the values
    // equal.
    if (step && RemainingSeconds(*step) != shownSeconds)
        UpdateView();
}

void QuestInfoHudView::UpdateView()
{
    if (!quest)
        return;
    const RuntimeQuestStep* step = quest->ActiveStep();
    shownSeconds = step ? RemainingSeconds(*step) : 0;
    questTitle->SetText(QuestTitle(*quest));
    if (!quest->IsStarted())
        stepDescription->SetText(OfferText(*quest));
    else
        stepDescription->SetText(step ? StepText(*step) : "");
}

} // namespace Vardello::UI::Quests
