#pragma once

#include "content/world/QuestBook.h"

namespace Vardello::Content {

/// Reads the lines of one dialogue about the quest, with their cues.
std::vector<Quests::DialogueEntry> ReadDialogue(QuestBook& book, const Quests::Quest& quest,
                                                const std::vector<AssetNode>& lines);

} // namespace Vardello::Content
