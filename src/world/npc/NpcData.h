#pragma once

#include "world/quests/dialogue/DialogueLine.h"

#include <string_view>

namespace Vardello {

namespace Quests {
class RuntimeQuest;
}

/// A quest that an NPC hands out, with the dialogue that leads up to it.
struct QuestsToStart {
    std::string questKey;
    std::vector<Quests::DialogueEntry> dialogueEntries;
};

/// The quests of one NPC, which it offers strictly in order and one at a time.
struct NpcDefinition {
    std::string key;
    std::vector<QuestsToStart> questsToStart;

    bool IsQuestStarter() const { return !questsToStart.empty(); }
    /// Empty while one of the quests runs, when the next is locked, and after the last.
    std::string GetNextAvailableQuestKey() const;
    bool IsAvailableToStartQuest() const { return !GetNextAvailableQuestKey().empty(); }
    std::vector<Quests::DialogueEntry> GetStartDialoguesForQuest(std::string_view questKey) const;
    /// The first of the quests that is started and not completed, or null.
    Quests::RuntimeQuest* FirstRunningQuest() const;
    /// Credits the first of the quests that stands at a dialogue step.
    void CompleteActiveDialogueStep() const;
};

/// The table of NPCs.
struct NpcData {
    std::vector<std::shared_ptr<NpcDefinition>> entries;

    /// The first definition with that key, or null.
    std::shared_ptr<NpcDefinition> GetByKey(std::string_view key) const;
};

} // namespace Vardello
