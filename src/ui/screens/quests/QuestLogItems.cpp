/*
 * Draws the rows of the quest log. A quest row takes its look from the quest and from the window's
 * selection when it is bound, and hands a tap back to the window. A step row checks its step on
 * each update, but rewrites its text and marks only when the compared status differs.
 */
#include "ui/screens/quests/QuestLogItems.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"
#include "ui/screens/quests/QuestWindow.h"

namespace Vardello::UI::Quests {

namespace {

// A failed quest does not count while its active step is timed and may be restarted. Without an
// active step there is nothing to retry, so the failure stands.
bool HasFailedForGood(const RuntimeQuest& quest)
{
    const RuntimeQuestStep* step = quest.ActiveStep();
    const bool canRetry = step && step->HasTimeLimit() && step->Definition().timer.canRestartOnFailed;
    return quest.IsFailed() && !quest.IsCompleted() && !canRetry;
}

/// Obfuscating a tag would turn it into a run of visible question marks.
std::string WithoutTags(std::string_view text)
{
    std::string plain;
    for (const RichCharacter& character : ParseRichText(text, 1, false))
        AppendUtf8(plain, character.code);
    return plain;
}

} // namespace

void QuestItemView::OnCreate()
{
    if (selectButton)
        selectButton->OnClick.Subscribe(*this, &QuestItemView::Select);
}

void QuestItemView::OnBind(const QuestRef& record)
{
    quest = record;
    title->SetText(QuestTitle(*quest));
    RawImageExtensions::ApplyIconByKey(*questIcon, quest->Key());
    UpdateVisual();
}

void QuestItemView::Select()
{
    if (QuestWindow* window = Service<QuestWindow>::Get(); window && quest)
        window->SetSelectedQuest(quest);
}

// Runs only from a bind, so a changed selection appears once the window fills its grid again.
void QuestItemView::UpdateVisual()
{
    const QuestWindow* window = Service<QuestWindow>::Get();
    bgStyle->Apply(window && window->IsSelected(*quest) ? "selected" : "not_selected");
    completedOverlay->SetActive(quest->IsCompleted());
    failedOverlay->SetActive(HasFailedForGood(*quest));
}

void QuestStepItemView::OnBind(const QuestStepRef& record)
{
    step = record;
    // Were the new step's status equal to the old one's, UpdateTitle would return early and leave
    // the previous step's text.
    shown.reset();
    UpdateTitle();
}

void QuestStepItemView::UpdateTitle()
{
    if (!step)
        return;
    const Status status{RemainingSeconds(*step), step->IsCompleted(), step->IsFailed(), step->TimerStarted()};
    // Stores the new status and compares the old one in one go. An empty value equals no status,
    // so the first call after a bind gets through.
    if (std::exchange(shown, status) == status)
        return;
    const std::string text = StepText(*step);
    title->SetText(step->IsUnlocked() ? text : FormatUtils::Obfuscate(WithoutTags(text)));
    completeCheckMark->SetActive(status.completed);
    failedCheckMark->SetActive(status.failed);
}

} // namespace Vardello::UI::Quests
