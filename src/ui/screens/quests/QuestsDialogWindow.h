#pragma once

#include "engine/tasks/Task.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/screens/quests/DialogueView.h"
#include "world/quests/dialogue/IDialogueWindow.h"

#include <map>

namespace Engine {
class Button;
}

namespace Vardello::UI::Quests {

/// Plays a conversation line by line, holding the player still and safe meanwhile.
class QuestsDialogWindow final : public SimWindow<QuestsDialogWindow>, public IDialogueWindow {
public:
    static constexpr float ACTIVE_ALPHA = 1;
    /// Of the one who speaks next.
    static constexpr float NON_ACTIVE_ALPHA = 0.3f;
    static constexpr float FADE_DURATION = 0.4f;

    /// Where the speaker of one side stands, and the template of its DialogueView.
    struct Stand {
        Ref<RectTransform> placeholder;
        Template viewTemplate;
    };

    std::map<DialogueSide, Stand> stands;
    Ref<Button> continueButton;

    void RegisterService() override;
    /// On an open window it replaces the conversation and its completion, without showing the new first line.
    void StartDialogue(std::vector<DialogueEntry> entries, std::shared_ptr<const DialogueCueContext> context,
                       std::function<void()> onCompleteCallback) override;
    /// Null for a side on which nobody speaks in this conversation.
    DialogueView* GetViewBySide(DialogueSide side) const;
    /// Completes the line that is being typed, or else moves on.
    void OnContinueClicked();

private:
    void OnOpen() override;
    void OnUnhide() override;
    void OnClose() override;

    /// Null past the end.
    const DialogueEntry* EntryAt(std::size_t index) const;
    void InitializeViews();
    void ConfigureDialogue(float fadeDuration);
    Task<> CloseAfterCameraFocus();

    std::vector<DialogueEntry> dialogueEntries;
    std::size_t currentEntryIndex = 0;
    std::function<void()> onComplete;
    std::shared_ptr<const DialogueCueContext> dialogueCueContext;
    std::map<DialogueSide, Ref<DialogueView>> views;
};

} // namespace Vardello::UI::Quests
