#pragma once

#include "foundation/text/TypewriterEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace Vardello::Quests {

class DialogueCue;
class DialogueCueContext;
struct DialogueEntry;

/// Where the dialogue window shows a line.
enum class DialogueSide { Solo, Left, Right };

/// One line of dialogue, with the cues that it fires.
struct QuestStepDialogueLine {
    /// An NPC's key, or "player".
    std::string speakerKey;
    /// The portrait.
    std::string iconKey;
    std::string localizationKey;
    std::vector<std::shared_ptr<DialogueCue>> cuesOnStart;
    std::vector<std::shared_ptr<DialogueCue>> cuesOnComplete;
    TypewriterSettings typewriterSettings;

    void PlayOnStartDialogueCues(const DialogueCueContext* context, const DialogueEntry& entry) const;
    /// For when the player moves past the line.
    void PlayCompleteCues(const DialogueCueContext* context, const DialogueEntry& entry) const;
};

/// A line in its place in a dialogue.
struct DialogueEntry {
    DialogueSide side = DialogueSide::Solo;
    std::shared_ptr<const QuestStepDialogueLine> line;

    bool operator==(const DialogueEntry&) const = default;
};

} // namespace Vardello::Quests
