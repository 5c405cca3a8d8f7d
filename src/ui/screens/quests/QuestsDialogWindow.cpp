/*
 * Plays one conversation at a time. StartDialogue stores the entries and opens the window, OnOpen
 * locks the player and shows the first entry, and a press of the continue button either finishes
 * the typing or moves currentEntryIndex on. Once the index passes the last entry, the window waits
 * for a camera focus, if there is one, and closes. OnClose then undoes the locks, gives the views
 * back and reports the completion.
 */
#include "ui/screens/quests/QuestsDialogWindow.h"

#include "combat/units/PlayerController.h"
#include "engine/ui/Button.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/PooledViews.h"
#include "ui/hud/windows/FocusCameraWindow.h"

namespace Vardello::UI::Quests {

namespace {

constexpr const char* LockReason = "quest_dialog";

// Two different sides face each other unless one of them is Solo, so a Solo speaker never gets a
// dimmed partner.
bool FaceEachOther(DialogueSide a, DialogueSide b)
{
    return a != b && a != DialogueSide::Solo && b != DialogueSide::Solo;
}

} // namespace

void QuestsDialogWindow::RegisterService()
{
    SimWindow::RegisterService();
    Service<IDialogueWindow>::Set(this);
}

void QuestsDialogWindow::StartDialogue(std::vector<DialogueEntry> entries,
                                       std::shared_ptr<const DialogueCueContext> context,
                                       std::function<void()> onCompleteCallback)
{
    dialogueEntries = std::move(entries);
    dialogueCueContext = std::move(context);
    onComplete = std::move(onCompleteCallback);
    // All of this is in place before Open, since OnOpen reads the entries, the index and the
    // views.
    currentEntryIndex = 0;
    InitializeViews();
    Open();
}

DialogueView* QuestsDialogWindow::GetViewBySide(DialogueSide side) const
{
    const auto view = views.find(side);
    return view == views.end() ? nullptr : view->second.Get();
}

void QuestsDialogWindow::OnContinueClicked()
{
    // After the last line the index equals the number of entries while CloseAfterCameraFocus may
    // still be waiting, so further presses end here.
    if (!EntryAt(currentEntryIndex))
        return;
    // A copy, since a cue may end the conversation.
    const DialogueEntry entry = dialogueEntries[currentEntryIndex];
    // While the text is still typing, a press only completes it. The cues and the step to the next
    // line wait for another press.
    if (DialogueView* view = GetViewBySide(entry.side); view && view->IsTypewriterPlaying()) {
        view->SkipTypewriter();
        return;
    }

    entry.line->PlayCompleteCues(dialogueCueContext.get(), entry);
    if (EntryAt(++currentEntryIndex))
        ConfigureDialogue(FADE_DURATION);
    else
        StartTask(WhileOpen(), CloseAfterCameraFocus());
}

void QuestsDialogWindow::OnOpen()
{
    if (PlayerController* player = Service<PlayerController>::Get()) {
        player->LockMovement(LockReason);
        player->SetUntargetable(LockReason);
    }
    continueButton->OnClick.Subscribe(WhileOpen(), [this] { OnContinueClicked(); });

    const DialogueEntry* first = EntryAt(currentEntryIndex);
    // A conversation without entries closes at once, and OnClose still releases the locks taken
    // above and reports the completion.
    if (!first) {
        Close();
        return;
    }
    // The first line appears without a fade, and later ones take FADE_DURATION.
    ConfigureDialogue(0);
    first->line->PlayOnStartDialogueCues(dialogueCueContext.get(), *first);
}

void QuestsDialogWindow::OnUnhide()
{
    // There is no current line when the last one's cue took the camera away.
    if (const DialogueEntry* entry = EntryAt(currentEntryIndex))
        if (DialogueView* view = GetViewBySide(entry->side))
            view->RestartTypewriter();
}

void QuestsDialogWindow::OnClose()
{
    if (PlayerController* player = Service<PlayerController>::Get()) {
        player->UnlockMovement(LockReason);
        player->ClearUntargetable(LockReason);
    }
    // The old state goes before the completion runs, or this cleanup would wipe the entries and
    // views of a conversation started from there.
    currentEntryIndex = 0;
    dialogueEntries.clear();
    dialogueCueContext.reset();
    for (auto& [side, view] : std::exchange(views, {}))
        ReleaseView(view);

    // Last, since it may start the next conversation.
    if (const auto completion = std::exchange(onComplete, nullptr))
        completion();
}

const DialogueEntry* QuestsDialogWindow::EntryAt(std::size_t index) const
{
    return index < dialogueEntries.size() ? &dialogueEntries[index] : nullptr;
}

void QuestsDialogWindow::InitializeViews()
{
    for (const auto& [side, stand] : stands) {
        // A side gets one view however many lines it speaks. One that already has a view keeps it,
        // as happens when a conversation replaces another in the open window.
        if (views.contains(side) || std::ranges::count(dialogueEntries, side, &DialogueEntry::side) == 0)
            continue;
        auto& view = SpawnView<DialogueView>(stand.viewTemplate, *stand.placeholder, ViewSize::Stretch());
        view.Fade(0, 0);
        views[side] = view;
    }
}

// The current index must be valid, which both callers check first. If entry 0 is on one side and
// entry 1 on the side facing it, the first view goes to alpha 1 and the second to 0.3, already
// showing entry 1's data. If both entries are on the same side, the other views fade to 0.
void QuestsDialogWindow::ConfigureDialogue(float fadeDuration)
{
    const DialogueEntry& current = dialogueEntries[currentEntryIndex];
    const DialogueEntry* next = EntryAt(currentEntryIndex + 1);
    for (const auto& [side, view] : views) {
        // Done for all views, so that the former speaker's text does not go on typing under the
        // new line.
        view->SkipTypewriter();
        if (side == current.side) {
            view->SetData(*current.line);
            view->Fade(ACTIVE_ALPHA, fadeDuration);
            view->StartTypewriter(LocalizationUtils::Localize(current.line->localizationKey),
                                  current.line->typewriterSettings);
        } else if (next && side == next->side && FaceEachOther(current.side, side)) {
            view->SetData(*next->line);
            view->Fade(NON_ACTIVE_ALPHA, fadeDuration);
        } else {
            view->Fade(0, fadeDuration);
        }
    }
}

Task<> QuestsDialogWindow::CloseAfterCameraFocus()
{
    // A focus that is pending or open finishes first, so the completion in OnClose comes after it.
    if (auto* focus = Service<FocusCameraWindow>::Get(); focus && focus->IsPendingOrOpen())
        co_await focus->WaitForFocusCompleteAsync();
    Close();
}

} // namespace Vardello::UI::Quests
