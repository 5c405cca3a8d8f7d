#pragma once

#include "world/quests/dialogue/DialogueCueContext.h"
#include "world/quests/dialogue/DialogueLine.h"

#include <functional>

namespace Vardello::Quests {

/// The window in which NPCs talk. Without one a talk has its outcome at once.
class IDialogueWindow {
public:
    virtual ~IDialogueWindow() = default;

    /// Shows the lines, playing their cues with the context, and calls onComplete once when it closes.
    virtual void StartDialogue(std::vector<DialogueEntry> entries, std::shared_ptr<const DialogueCueContext> context,
                               std::function<void()> onComplete) = 0;
};

} // namespace Vardello::Quests
